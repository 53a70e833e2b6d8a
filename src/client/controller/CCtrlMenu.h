#pragma once

#include "client/controller/popup/PopupSlot.h"
#include "runtime/events/EventDispatcher.h"

namespace plumwick {

class CCtrlPopupSettings;
class CCtrlPopupShareInvite;
class CMenu;

// The title menu and the two popups that open over it. It sends `EventGame::INITIALISED` during `init`, and
// `SHOW_MAP` when the player taps Play. A `DELETE_SAVE` of its settings popup goes on to the event bus.
class CCtrlMenu : public EventDispatcher {
public:
    CCtrlMenu();
    ~CCtrlMenu() override;

    void init();
    void show();
    void hide();
    void dispose();

private:
    void openSettings();

    Owned<CMenu> m_view;
    PopupSlot<CCtrlPopupSettings> m_settings;
    PopupSlot<CCtrlPopupShareInvite> m_socialCentre;
};

} // namespace plumwick
