#pragma once

#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <functional>

namespace plumwick {

class CImageFromUrl;
class Clip;

// The title menu's view: Play, the log-in or the logged-in player, and the buttons along the bottom. It
// sends `SHOW_MAP`, `SHOW_POPUP_SETTINGS` and `SHOW_POPUP_SHARE_INVITE`.
class CMenu : public EventDispatcher {
public:
    CMenu();
    ~CMenu() override;

    void init();
    void show();
    void hide();
    void dispose();

private:
    void fillTexts();
    void addButtons();
    void addButton(std::string_view name, std::function<void()> onTap);
    // For a button that needs the network, and shows the notice without it.
    void addOnlineButton(std::string_view name, std::function<void()> action);

    void request(std::string_view type);
    void showConnected(bool connected);
    void awaitProfile();
    void showPlayer();
    void showPicture();
    void dropPicture();

    Ref<Clip> m_mc;
    Ref<CImageFromUrl> m_picture;
    bool m_isShown = false;
    bool m_takesTaps = false;
};

} // namespace plumwick
