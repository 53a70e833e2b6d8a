/*
 * Records requests for notifications and, if the script lets the device work, adds them to a JSON
 * object in the state file.
 */
#include "runtime/services/sandbox/SandboxDevice.h"

#include "runtime/Application.h"
#include "runtime/io/Json.h"
#include "runtime/time/LocalTime.h"

namespace plumwick {

void SandboxDevice::schedule(const Notification& notification)
{
    // The clock is in milliseconds and the delay in seconds: at 5,000,000 a delay of 60 is due at
    // second 5,060.
    Json entry = {{"id", notification.id},
                  {"delay", notification.delay},
                  {"due", LocalTime::fromSeconds(app().now() / 1000 + notification.delay).toString()},
                  {"title", notification.title},
                  {"text", notification.text},
                  {"action", notification.action}};
    if (notification.period) {
        entry["period"] = *notification.period;
    }
    record("schedule", entry);
    if (works(NAME)) {
        Json pending = readState();
        // Scheduling an id again replaces its pending entry.
        pending[std::to_string(notification.id)] = entry;
        writeState(pending);
    }
}

void SandboxDevice::cancelAllNotifications()
{
    record("cancelAllNotifications");
    writeState(Json::object());
}

} // namespace plumwick
