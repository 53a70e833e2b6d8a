#include "client/services/CGoogleAnalytics.h"

#include "client/controller/CCtrlMyData.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Json.h"

namespace plumwick {

CGoogleAnalytics& CGoogleAnalytics::getInstance()
{
    return single<CGoogleAnalytics>();
}

void CGoogleAnalytics::parseTrack(const Json& trackers)
{
    m_arrayTracker = std::make_shared<Json>(trackers);
}

void CGoogleAnalytics::saveTracker(const Json& record)
{
    if (!m_arrayTracker) {
        m_arrayTracker = std::make_shared<Json>(Json::array());
    }
    m_arrayTracker->push_back(record);
    CCtrlMyData::getInstance().saveMyData();
}

} // namespace plumwick
