/*
 * Copies the launch parameters over the default settings, then applies those with a wider effect:
 * the server time, the debug flags and the host-page bridge. `current` looks the settings object
 * up through the factory, so a package can supply its own class.
 */
#include "framework/alias/DrelSettings.h"

#include "framework/alias/Factory.h"
#include "framework/tools/CTimeManager.h"
#include "framework/tools/Texts.h"
#include "framework/webservice/CJScriptCOM.h"
#include "runtime/core/Singles.h"

namespace plumwick {

namespace {

// A parameter given without a value counts as absent, so it keeps the field's default.
const std::string* valueOf(const TextMap& parameters, std::string_view key)
{
    const auto found = parameters.find(key);
    return found != parameters.end() && !found->second.empty() ? &found->second : nullptr;
}

void readParameter(const TextMap& parameters, std::string_view key, std::string& field)
{
    if (const std::string* value = valueOf(parameters, key)) {
        field = *value;
    }
}

void readParameter(const TextMap& parameters, std::string_view key, int& field)
{
    if (const std::string* value = valueOf(parameters, key)) {
        field = cutToInt(*value);
    }
}

} // namespace

DrelSettings& DrelSettings::current()
{
    auto* settings = Factory::getSingleton<DrelSettings>("Settings");
    // The fallback is a separate object: values written to it do not move to the one that a
    // package registers later.
    return settings != nullptr ? *settings : single<DrelSettings>();
}

void DrelSettings::parseLaunchParameters(const std::optional<TextMap>& parameters)
{
    // A call without parameters stores nothing, so it does not use up the one reading.
    if (m_launchParameters || !parameters) {
        return;
    }
    m_launchParameters = parameters;

    readParameter(*parameters, "lang", LANG);
    readParameter(*parameters, "country", COUNTRY);
    readParameter(*parameters, "userid", USERID);
    readParameter(*parameters, "owuserid", OWUSERID);
    readParameter(*parameters, "version", VERSION);
    readParameter(*parameters, "sndstate", SOUND_MUTE);
    readParameter(*parameters, "zikstate", MUSIC_MUTE);
    readParameter(*parameters, "quality", RENDER_QUALITY);

    std::string timestamp;
    readParameter(*parameters, "timestamp", timestamp);
    // A timestamp that is absent or not a number leaves the server time alone.
    if (const auto seconds = finiteNumberIn(timestamp)) {
        CTimeManager::getInstance().setServerTime(*seconds);
    }

    // Presence is enough here, unlike for the fields above: an empty `debug`, or one of "0", turns
    // both flags on.
    if (parameters->contains("debug")) {
        DEBUG = true;
        TRACE = true;
    }

    if (auto* bridge = jScript_enabled ? Factory::getSingleton<CJScriptCOM>("JScriptCOM") : nullptr) {
        bridge->init();
    }
}

} // namespace plumwick
