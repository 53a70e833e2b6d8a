/*
 * Turns the launch parameters, the device and the configured hosts into the values that the game
 * reads from its settings object. `parseLaunchParameters` sets defaults, decides about logging,
 * lets the base class read the parameters, then adds the device's values and one of two sets of
 * addresses. Some results land outside the object, in `Constants` and `CFacebookManager`.
 */
#include "client/config/Settings.h"

#include "client/config/Constants.h"
#include "client/services/CFacebookManager.h"
#include "framework/alias/Factory.h"
#include "framework/debug/CDebug.h"
#include "runtime/Application.h"

#include <algorithm>
#include <array>

namespace plumwick {

namespace {

constexpr auto LANGUAGES = std::to_array<std::string_view>({"en", "fr", "de", "es", "it"});

// Joins host and path with a single slash: "host/" and "/og.php?og=" give "host/og.php?og=". With
// no host the result is empty, not a bare path, which is how callers tell that a service is
// absent.
std::string addressOn(std::string_view hostKey, const std::string& path)
{
    std::string host = app().options().configured(hostKey);
    if (host.ends_with('/')) {
        host.pop_back();
    }
    return host.empty() ? "" : host + path;
}

void logParameters(const TextMap& parameters)
{
    CDebug::log("----- Launch parameters -----");
    for (const auto& [key, value] : parameters) {
        CDebug::log(std::string(key).append(" : ").append(value));
    }
}

} // namespace

Settings::Settings() : CONTEXT_DEV(app().options().developmentContext) {}

Settings& Settings::current()
{
    return Factory::require<Settings>("Settings");
}

void Settings::parseLaunchParameters(const std::optional<TextMap>& parameters)
{
    VERSION = std::to_string(app().now());
    SCREEN_WIDTH = Constants::WIDTH;
    SCREEN_HEIGHT = Constants::HEIGHT;
    MUSIC_MUTE = 0;
    SOUND_MUTE = 0;
    NUMBER_VERSION = Application::version();

    // `DEBUG` itself is only set further down, after the first lines have been logged.
    const bool debugAsked = parameters && parameters->contains("debug");
    // Decided before `logParameters`, so that a normal launch does not log them. The presence of
    // the "debug" key is enough here; its value is not looked at.
    if (!DEBUG && !debugAsked) {
        CDebug::logMode = CDebug::LOG_OFF;
    }
    if (CHECK_POLICY) {
        jScript_enabled = false;
    }

    logParameters(parameters.value_or(TextMap()));
    if (parameters) {
        // The base class goes first, so what the device and the address sets assign below has the
        // last word. Without parameters all of this is skipped, and `TYPE_OS` and the addresses
        // keep their earlier values.
        DrelSettings::parseLaunchParameters(parameters);
        readDevice();
        if (CONTEXT_DEV) {
            useDevelopmentServices();
        } else {
            useProductionServices();
        }
    }
    CDebug::log("----- End of launch parameters -----");
}

void Settings::readDevice()
{
    // Two kinds only: whatever does not name iOS counts as Android.
    const bool ios = app().manufacturer().find("iOS") != std::string::npos;
    Constants::TYPE_OS = std::string(ios ? Constants::TYPE_IOS : Constants::TYPE_ANDROID);
    USERID = app().deviceId();
    Constants::DEVICE_ID = USERID;

    const std::string& language = app().options().language;
    // "de" is kept and leads to "resource/master/locale/de/resource.xml"; a language outside the
    // list, such as "pt", gets the English one.
    LANG = std::ranges::find(LANGUAGES, language) != LANGUAGES.end() ? language : "en";
    CONFIG_RESOURCES_URL = "resource/master/locale/" + LANG + "/resource.xml";
}

void Settings::useProductionServices()
{
    APP_NAME = "plumwick";
    URL_TRACKER = addressOn("trackerHost", "/tracker.php?app=pwk_mobile_prod");
    URL_OG = addressOn("storyHost", "/og.php?og=");
    URL_IMG = addressOn("contentHost", "/media/images/asset/");
    // The time makes the address change between launches, so that a cache does not answer with an
    // older file.
    URL_CONFIG_MOBILE =
        addressOn("contentHost", "/media/mobile/configMobile.xml?nocache=" + std::to_string(app().now()));
    CFacebookManager::FACEBOOK_APP_ID = app().options().configured("facebookAppId");
}

void Settings::useDevelopmentServices()
{
    APP_NAME = "torquel_dev";
    URL_TRACKER = addressOn("developmentHost", "/tracker.php?app=pwk_mobile");
    URL_OG = addressOn("developmentHost", "/torquel/dev/web/og.php?og=");
    URL_IMG = addressOn("developmentHost", "/torquel/dev/media/images/asset/");
    URL_CONFIG_MOBILE = addressOn("developmentHost", "/torquel/dev/media/mobile/configMobile.xml");
    CFacebookManager::FACEBOOK_APP_ID = app().options().configured("developmentFacebookAppId");
}

} // namespace plumwick
