/*
 * Passes tracker records to the analytics service, or queues them while the device is offline.
 * With a network, addTracker and parseTrack both go through flush, so older records leave before a
 * newer one. saveTracker and flush store the changed queue through CCtrlMyData, which is how it
 * outlives a run.
 */
#include "client/services/CGoogleAnalytics.h"

#include "client/controller/CCtrlMyData.h"
#include "client/services/CDeviceServices.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Json.h"
#include "runtime/services/Services.h"
#include "shareddata/values/JsonValues.h"

namespace plumwick {

CGoogleAnalytics& CGoogleAnalytics::getInstance()
{
    return single<CGoogleAnalytics>();
}

void CGoogleAnalytics::init()
{
    m_service = Services::current().analytics.get();
    if (m_service == nullptr) {
        CDebug::log("Analytics is not supported on this platform.");
        return;
    }
    m_service->start(app().options().configured("analyticsTrackingId"));
    m_service->trackView("home screen");
}

void CGoogleAnalytics::enableAdIdCollection()
{
    // Stays null until init has found a service, so this and sendEvent may be called at any time.
    if (m_service == nullptr) {
        return;
    }
    try {
        m_service->enableAdIdCollection();
        CDebug::log("Ad Id Collection is now enabled.");
    } catch (const std::runtime_error& error) {
        CDebug::log(std::string("Can't set ad id collection: ") + error.what());
    }
}

void CGoogleAnalytics::addTracker(const Json& record)
{
    if (!CDeviceServices::getInstance().checkNetworkAvailable()) {
        saveTracker(record);
        return;
    }
    flush();
    sendEvent(record);
}

void CGoogleAnalytics::saveTracker(const Json& record)
{
    if (!m_arrayTracker) {
        m_arrayTracker = std::make_shared<Json>(Json::array());
    }
    // At 1000 records the one at index 0, the oldest, goes first, so the size is 1000 again after
    // the push.
    if (m_arrayTracker->size() >= MAX_QUEUED_RECORDS) {
        m_arrayTracker->erase(0);
    }
    m_arrayTracker->push_back(record);
    CCtrlMyData::getInstance().saveMyData();
}

void CGoogleAnalytics::parseTrack(const Json& trackers)
{
    m_arrayTracker = std::make_shared<Json>(Json::array());
    for (const Json& record : trackers) {
        // A list such as [{"d1":"a"}, 7, null] leaves one record in the queue.
        if (record.is_object()) {
            m_arrayTracker->push_back(record);
        }
    }
    if (CDeviceServices::getInstance().checkNetworkAvailable()) {
        flush();
    }
}

void CGoogleAnalytics::flush()
{
    if (!m_arrayTracker || m_arrayTracker->empty()) {
        return;
    }
    // The queue is swapped for an empty one before the loop, so a record queued meanwhile is not
    // added to the array being walked. Unlike the new record in addTracker, these have not been
    // posted yet, hence the second call.
    for (const Json& record : std::exchange(*m_arrayTracker, Json::array())) {
        sendEvent(record);
        CWSTracker::getInstance().sendSaveTracer(record);
    }
    CCtrlMyData::getInstance().saveMyData();
}

void CGoogleAnalytics::sendEvent(const Json& record)
{
    if (m_service == nullptr) {
        return;
    }
    const auto field = [&record](std::string_view name) { return textAt(record, name).value_or(""); };
    enableAdIdCollection();
    m_service->trackEvent(field("d1"), field("d2"), field("d3"));
}

} // namespace plumwick
