/*
 * Gives local services their outbox entries, delayed answers and a JSON state file, all through
 * the application's shared objects.
 */
#include "runtime/services/LocalService.h"

#include "runtime/Application.h"
#include "runtime/Outbox.h"
#include "runtime/core/Report.h"
#include "runtime/io/FileStore.h"
#include "runtime/io/Json.h"
#include "runtime/time/Timers.h"

namespace plumwick {

void LocalService::record(std::string_view call) const
{
    record(call, Json::object());
}

void LocalService::record(std::string_view call, const Json& details) const
{
    app().outbox().record("service", m_name + "." + std::string(call), details);
}

void LocalService::soon(std::function<void()> answer) const
{
    app().timers().soon({this, std::move(answer)});
}

Json LocalService::readState()
{
    try {
        const auto state = parseJson(app().fileStore().read(statePath()).value_or(""));
        return state && state->is_object() ? *state : Json::object();
    } catch (const std::runtime_error& error) {
        reportProblem(error.what());
        // Stays set for the life of the service. Without it, the next write would replace a file
        // that may still hold good data with a state built from nothing. Content that is read but
        // is no object does not set it.
        m_unreadable = true;
        return Json::object();
    }
}

void LocalService::writeState(const Json& state) const
{
    if (!m_unreadable) {
        app().fileStore().write(statePath(), toJsonText(state));
    }
}

std::string LocalService::statePath() const
{
    // A service named "social" gets "sandbox/social.json" or "services/social.json".
    const bool sandbox = app().options().services == Options::ServiceSet::SANDBOX;
    return (sandbox ? "sandbox/" : "services/") + m_name + ".json";
}

} // namespace plumwick
