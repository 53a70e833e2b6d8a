#pragma once

#include "runtime/Options.h"
#include "runtime/core/Owner.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// The base of the one settings object, reached through the alias "Settings". It holds the fields that the
// framework itself reads, and takes them from the launch parameters once at start-up.
class DrelSettings : public Owner {
public:
    static constexpr std::string_view DICO_COMMON = "dico_common_";

    // The object of the alias "Settings", or plain defaults while no package is registered.
    static DrelSettings& current();

    // Only the first call with parameters counts.
    virtual void parseLaunchParameters(const std::optional<TextMap>& parameters);

    // `DICO_COMMON` followed by `LANG`.
    std::string commonDictionary() const { return std::string(DICO_COMMON) + LANG; }

    std::string VERSION = "1";
    std::string USERID = "1";
    int OWUSERID = 0;
    std::string LANG = "en";
    std::string COUNTRY = "FR";
    int RENDER_QUALITY = 1;
    // 1 is muted.
    int SOUND_MUTE = 0;
    int MUSIC_MUTE = 0;
    std::string URL_STATIC_BASE;
    int SCREEN_WIDTH = 800;
    int SCREEN_HEIGHT = 600;
    bool DEBUG = false;
    bool TRACE = false;

protected:
    std::optional<TextMap> m_launchParameters;
    // Whether reading the launch parameters starts the host-page bridge.
    bool jScript_enabled = true;
};

} // namespace plumwick
