/*
 * Wraps a `CSettingsView` in a popup. It passes two of the view's events on to its own listeners,
 * turns the view's `CLOSE` into a close request, and opens the credits in its own place.
 */
#include "client/display/popup/CPopupSettings.h"

#include "client/event/EventClient.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 23;

} // namespace

CPopupSettings::CPopupSettings() : CPopupView(EventClient::SETTINGS_VIEW_FINISHED) {}

void CPopupSettings::init(SettingsContext context)
{
    createClip("POPUP_SETTINGS", ACTIVATION_FRAME, AtFirstFrame::PLAYING);
    addCloseButton(Closing::BY_OWNER);

    m_settings = makeOwned<CSettingsView>();
    for (const std::string_view type : {EventClient::BACK_MENU, EventClient::DELETE_SAVE}) {
        // The listeners are in place before the view's `init`, so an event sent from there would
        // be heard too.
        m_settings->listen(type, this, [this](const Event& event) { dispatch(event); });
    }
    m_settings->listen(EventClient::SHOW_POPUP_CREDITS, this, &CPopupSettings::showCredits);
    m_settings->listen(EventGame::CLOSE, this, [this] { requestClose(Closing::BY_OWNER); });
    m_settings->init(clip().clip("settings_graph"), context);
}

void CPopupSettings::hide()
{
    // The credits are a popup of their own and have to be closed along with this one.
    m_popupCredits.dismiss();
    CPopupView::hide();
}

void CPopupSettings::dispose()
{
    // The credits' callback uses `clip()` and the view works on one of its children, so both go
    // before the base class disposes of the popup.
    m_popupCredits.dismiss();
    m_settings.reset();
    CPopupView::dispose();
}

void CPopupSettings::showCredits()
{
    clip().setVisible(false);
    m_popupCredits.open({this, [this] { clip().setVisible(true); }});
}

} // namespace plumwick
