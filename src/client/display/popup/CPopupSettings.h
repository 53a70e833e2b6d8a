#pragma once

#include "client/controller/popup/CCtrlPopupCredits.h"
#include "client/controller/popup/PopupSlot.h"
#include "client/display/CSettingsView.h"
#include "client/display/popup/CPopupView.h"

namespace plumwick {

// The frame of the settings popup. It hosts the `CSettingsView`, and gives way to the credits while they
// show.
class CPopupSettings : public CPopupView {
public:
    CPopupSettings();

    void init(SettingsContext context);
    void hide() override;
    void dispose() override;

private:
    void showCredits();

    Owned<CSettingsView> m_settings;
    PopupSlot<CCtrlPopupCredits> m_popupCredits;
};

} // namespace plumwick
