#pragma once

#include "runtime/events/EventDispatcher.h"

#include <functional>
#include <string>

namespace plumwick {

class Button;
class Clip;

// The screen that the settings popup lies over, which decides the buttons that show.
enum class SettingsContext { MENU, MAP, GAME };

// The content of the settings popup: the two sound switches and the buttons under them. It sends
// `EventGame::CLOSE` after a log-out, `BACK_MENU` and `SHOW_POPUP_CREDITS`.
class CSettingsView : public EventDispatcher {
public:
    // The content clip must outlive this view.
    void init(Clip& content, SettingsContext context);
    void dispose() { endCallbacks(); }

    // The help page in the player's language; "" while no support site is configured.
    static std::string helpPageAddress();

private:
    void addSwitch(std::string_view name, int& muted);
    Button& addButton(std::string_view name, std::string_view key, std::function<void()> onTap,
                      std::string_view field = "txt");
    void request(std::string_view logLine, std::string_view type);
    void logOut();
    void reset();

    Clip* m_mc = nullptr;
};

} // namespace plumwick
