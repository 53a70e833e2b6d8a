/*
 * Answers whether a usable network is there, and schedules local reminders through the platform's
 * device service. init() fetches and starts that service, then clears the pending reminders and
 * schedules a new pair; without the service the scheduling methods do nothing. The network test
 * reads the platform directly, so it works before init() and on platforms without the device
 * service.
 */
#include "client/services/CDeviceServices.h"

#include "client/config/Constants.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "framework/debug/CDebug.h"
#include "framework/text/Translate.h"
#include "framework/tools/CTools.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/platform/System.h"
#include "runtime/services/Services.h"

namespace plumwick {

namespace {

constexpr int DAILY_TEXTS = 4;
constexpr int WEEKLY_TEXTS = 3;

Device::Notification reminder(int id, int delay, const std::string& keyPrefix, int textCount)
{
    Device::Notification notification;
    notification.id = id;
    notification.delay = delay;
    notification.title = "Plumwick";
    // The text is drawn when the reminder is scheduled, not when it is shown. Drawing 2 for the
    // daily prefix gives the key "MOBILE_LOCAL_NOTIF_24_2".
    notification.text = translate(keyPrefix + std::to_string(CTools::randomInt(1, textCount + 1)));
    notification.action = "Cool!";
    return notification;
}

} // namespace

CDeviceServices& CDeviceServices::getInstance()
{
    return single<CDeviceServices>();
}

void CDeviceServices::init()
{
    m_service = Services::current().device.get();
    if (m_service == nullptr) {
        CDebug::log("Device services are not supported on this platform.");
        return;
    }
    m_service->start();
    // Has to come before the scheduling, since it cancels everything pending and would take the
    // new reminders with it.
    cancelAllNotifications();
    scheduleNotification();
    scheduleRepeatingNotification();
}

bool CDeviceServices::checkNetworkAvailable(bool showPopup)
{
    const NetworkType type = app().platform().system.networkType();
    if (type == NetworkType::NONE && showPopup) {
        CCtrlPopupNotice::getInstance().showPopup(Constants::STATE_NO_CONNECT_INTERNET);
    }
    // Only MOBILE and WIFI count as a network. The notice above is tied to NONE alone.
    return type == NetworkType::MOBILE || type == NetworkType::WIFI;
}

void CDeviceServices::scheduleNotification()
{
    if (m_service != nullptr) {
        m_service->schedule(reminder(NOTIFICATION_ID, Device::DAY, "MOBILE_LOCAL_NOTIF_24_", DAILY_TEXTS));
    }
}

void CDeviceServices::scheduleRepeatingNotification()
{
    if (m_service != nullptr) {
        auto weekly =
            reminder(REPEATING_NOTIFICATION_ID, Device::WEEK, "MOBILE_LOCAL_NOTIF_7_", WEEKLY_TEXTS);
        // With the delay already a week, the first reminder comes after seven days and repeats
        // every seven days from then on.
        weekly.period = Device::WEEK;
        m_service->schedule(weekly);
    }
}

void CDeviceServices::cancelAllNotifications()
{
    if (m_service != nullptr) {
        CDebug::log("Canceling all pending local notifications...");
        m_service->cancelAllNotifications();
        CDebug::log("All notifications canceled.");
    }
}

} // namespace plumwick
