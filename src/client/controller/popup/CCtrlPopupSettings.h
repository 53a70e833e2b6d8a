#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupSettings.h"
#include "client/event/EventClient.h"

namespace plumwick {

// The settings popup of the title menu, the map and the level. `init` takes a `SettingsContext`.
class CCtrlPopupSettings : public CCtrlPopup<CPopupSettings> {
public:
    CCtrlPopupSettings() : CCtrlPopup({EventClient::BACK_MENU, EventClient::DELETE_SAVE}) {}
};

} // namespace plumwick
