#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owner.h"
#include "runtime/io/JsonFwd.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace plumwick {

// The save file on the disk: finds the player at the start, and guards what is there against being lost.
//
// A missing or empty file means a new player, who starts from the packed template. So does a damaged one,
// which is first kept aside. When the file exists but cannot be read, the game runs on the template and
// writes nothing, so the next start can try again. When the file cannot be written, a sheet tells the player
// once a run, and why.
class CSaveFile : public Owner {
public:
    enum class PlayerKind { NEW_USER, VISIT };

    static constexpr std::string_view TEMPLATE_PATH = "save/save_new_user.txt";

    CSaveFile();
    static CSaveFile& getInstance();

    // Loads the player into `CCtrlMyData`. "profile_updated" always follows on the event bus: before this
    // returns for a good save, and otherwise once the template has come.
    PlayerKind loadPlayer();

    // Replaces the player's state by the template and saves it. `done` hears false, and nothing has changed,
    // when the template cannot be loaded.
    void resetPlayer(Callback<bool> done = {});

    // For `CCtrlMyData`.
    void write(const Json& save) const;

private:
    using TemplateHandler = std::function<void(const std::optional<Json>&)>;

    void startFromTemplate();
    void loadTemplate(TemplateHandler handler);
    void keepAside(const std::string& damagedText);
    void protect(std::string_view reason);
    void warnOnce(std::error_code reason);

    bool m_protected = false;
    bool m_warned = false;
};

} // namespace plumwick
