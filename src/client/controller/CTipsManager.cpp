/*
 * Loads the level tips from XML and hands out a random one among those whose own test accepts the
 * given story number.
 */
#include "client/controller/CTipsManager.h"

#include "framework/tools/CTools.h"
#include "runtime/core/Singles.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

CTipsManager& CTipsManager::getInstance()
{
    return single<CTipsManager>();
}

void CTipsManager::parseTips(XmlNode root)
{
    m_tips = readChildren(root.child("tips"), "tip", CTipsData::parseXml);
}

const CTipsData* CTipsManager::getTips(int story) const
{
    std::vector<const CTipsData*> suitable;
    for (const CTipsData& tip : m_tips) {
        if (tip.suits(story)) {
            // The pointers lead into `m_tips`, so a tip handed out must not be kept across another
            // `parseTips`.
            suitable.push_back(&tip);
        }
    }
    if (suitable.empty()) {
        return nullptr;
    }
    return suitable.at(static_cast<std::size_t>(CTools::randomInt(0, static_cast<int>(suitable.size()))));
}

} // namespace plumwick
