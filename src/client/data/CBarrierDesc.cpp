/*
 * Reads a chapter's barrier from XML and answers two separate questions about it: whether its
 * level condition still holds the player back, and whether the player already owns it.
 */
#include "client/data/CBarrierDesc.h"

#include "client/config/Constants.h"
#include "client/controller/CConditionsManager.h"
#include "client/controller/CCtrlMyData.h"
#include "shareddata/values/XmlValues.h"

#include <algorithm>

namespace plumwick {

CBarrierDesc CBarrierDesc::parseXml(XmlNode element)
{
    return {
        .id = textAttribute(element, "id"),
        .icon = textAttribute(element, "icon"),
        .position = {realAttribute(element, "x"), realAttribute(element, "y")},
        .conditions = readChildren(element.child("conditions"), "condition", CCondition::parseXml),
        .rewards = readChildren(element.child("rewards"), "reward", CGameResource::parseXml),
        .costs = readChildren(element.child("costs"), "cost", CGameResource::parseXml),
    };
}

const CCondition* CBarrierDesc::getConditionByType(std::string_view type) const
{
    // The first match wins. The pointer leads into this barrier's own list and must not outlive
    // it.
    const auto found = std::ranges::find(conditions, type, &CCondition::type);
    return found != conditions.end() ? &*found : nullptr;
}

bool CBarrierDesc::isBlocked() const
{
    const CCondition* level = getConditionByType(Constants::TYPE_LEVEL);
    // Only the level condition can block. A barrier without one is not blocked, whatever its other
    // conditions say.
    return level != nullptr && !CConditionsManager::getInstance().checkCondition(*level);
}

bool CBarrierDesc::isValided() const
{
    // A passed barrier is kept as a resource under its id, so owning one is the proof.
    return CCtrlMyData::getInstance().getNbResouces(Constants::TYPE_BARRIER, id) > 0;
}

} // namespace plumwick
