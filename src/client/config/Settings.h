#pragma once

#include "framework/alias/DrelSettings.h"

#include <string>
#include <string_view>

namespace plumwick {

// The game's one settings object, under the alias "Settings": flags, paths and service addresses.
//
// The hosts come from the configuration (docs/configuration.md). An address whose host is not configured
// stays empty, and nothing is sent to it.
class Settings : public DrelSettings {
public:
    static constexpr std::string_view MUSIC_GROUP_ID = "music_group_id";
    static constexpr std::string_view SOUND_GROUP_ID = "sound_group_id";
    // Class domains.
    static constexpr std::string_view DOMAIN_MAIN = "torquel_main";
    static constexpr std::string_view DOMAIN_LEVEL = "torquel_level";

    Settings();

    // The object of the alias. Throws until the game's alias package has been registered.
    static Settings& current();

    // Also reads the device: its kind, id and language.
    void parseLaunchParameters(const std::optional<TextMap>& parameters) override;

    // "1", "2", "3" and so on. Appended to an address, it makes one that has not been loaded before.
    std::string getVersion() { return std::to_string(++m_version); }
    std::string getRelativePath(std::string_view path) const { return URL_STATIC_BASE + std::string(path); }

    bool OFFLINE_MODE() const { return m_offline; }
    const std::string& URL_WEBSERVICE() const { return URL_WS; }
    std::string URL_MUSIC() const { return getRelativePath("resource/master/resource/sound/"); }

    // The development context: its own addresses, the services' test modes and the progress reset.
    bool CONTEXT_DEV = false;
    int GAMEID = 1;
    bool CHECK_POLICY = false;
    std::string SECURITY_DOMAIN;
    bool ISNEW = false;
    std::string CONTEXT_GAME = "facebook";
    std::string USER_REFERER;
    // The game's namespace on the social network.
    std::string APP_NAME;
    // Such as "1.0.0".
    std::string NUMBER_VERSION;

    std::string URL_TRACKER;
    // A story's page name, or a picture's, follows these two.
    std::string URL_OG;
    std::string URL_IMG;
    std::string URL_CONFIG_MOBILE;
    std::string URL_ACHIEVEMENT;
    std::string URL_WS;

    // The language's resource list.
    std::string CONFIG_RESOURCES_URL = "resource/master/locale/fr/resource.xml";
    // In the documents directory: the save file, and where a damaged one is kept.
    std::string SAVE_PATH = "data/drel/torquel/file";
    std::string SAVE_PATH_ERROR = "data/drel/torquel/fileerr";

private:
    void readDevice();
    void useProductionServices();
    void useDevelopmentServices();

    int m_version = 0;
    bool m_offline = true;
};

} // namespace plumwick
