/*
 * Fills a settings clip that it does not own, and handles its taps. The two sound switches write
 * straight into the current `Settings`, apply the change and save it. Buttons either act at once,
 * such as rating and help, or send an event for the popup's owner. The context decides at `init`
 * which buttons show and what `bt_credit` does, so a log-in or a change of screen later is not
 * followed.
 */
#include "client/display/CSettingsView.h"

#include "client/config/Settings.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CSaveFile.h"
#include "client/display/CLoading.h"
#include "client/event/EventClient.h"
#include "client/services/CFacebookManager.h"
#include "client/services/CRateReminder.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/events/EventGame.h"
#include "runtime/Application.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/services/Services.h"

#include <algorithm>
#include <array>

namespace plumwick {
namespace {

constexpr Colour ON_COLOUR = 0x247D2D;
constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;
constexpr std::array<std::string_view, 6> HELP_CULTURES{"fr", "es", "it", "de", "pt", "br"};

void write(TextField& field, std::string_view key, Colour colour)
{
    CToolsClient::setText(field, key);
    field.setColour(colour);
}

// Only the value 1 counts as muted; any other shows the switch as on.
void showSwitch(Clip& toggle, int muted)
{
    toggle.child("txt_on").setVisible(muted != 1);
    toggle.child("txt_off").setVisible(muted == 1);
    toggle.stopAt(muted == 1 ? OFF_FRAME : ON_FRAME);
}

void openRatingPage()
{
    CWSTracker::getInstance().track("POPUP_SETTINGS", "CLICK", "RATE_APP");
    CDebug::log("on click bt rate");
    CRateReminder::getInstance().showRatingsPageNow();
}

void openHelpPage()
{
    CAudioManagerClient::playButtonClick();
    Services::openPage(CSettingsView::helpPageAddress());
}

} // namespace

void CSettingsView::init(Clip& content, SettingsContext context)
{
    // Set first, because `addSwitch` and `addButton` look up their parts in it.
    m_mc = &content;
    Settings& settings = Settings::current();
    write(content.text("txt_title"), "SETTINGS_TITLE", Constants::TEXT_COLOUR);
    write(content.text("txt_musics"), "SETTINGS_MUSIC", Constants::TEXT_COLOUR);
    write(content.text("txt_sounds"), "SETTINGS_SOUND", Constants::TEXT_COLOUR);
    addSwitch("bt_musics", settings.MUSIC_MUTE);
    addSwitch("bt_sounds", settings.SOUND_MUTE);

    addButton("bt_rate", "MOBILE_POPUP_SETTINGS_BTN_RATE", openRatingPage);
    addButton("bt_faq", "COMMON_FAQ", openHelpPage);
    // One button has two roles: in the menu of a development setup it resets the player, and
    // everywhere else it opens the credits.
    if (context == SettingsContext::MENU && settings.CONTEXT_DEV) {
        addButton("bt_credit", "RESET", [this] { reset(); });
    } else {
        addButton("bt_credit", "MOBILE_POPUP_SETTINGS_BTN_CREDITS",
                  [this] { request("on click bt credits", EventClient::SHOW_POPUP_CREDITS); });
    }
    Button& logOutButton = addButton(
        "bt_disconnect", "MOBILE_POPUP_SETTINGS_BTN_DISCONNECT", [this] { logOut(); }, "txt_1");
    // Log-out shows only in the menu for a connected player, and the way back to the menu only on
    // the map. Over a running game both are hidden.
    logOutButton.setVisible(context == SettingsContext::MENU && CFacebookManager::getInstance().connected());
    Button& backButton = addButton("bt_back_menu", "MOBILE_POPUP_SETTINGS_BTN_BACK_MENU",
                                   [this] { request("on click bt back menu", EventClient::BACK_MENU); });
    backButton.setVisible(context == SettingsContext::MAP);
}

std::string CSettingsView::helpPageAddress()
{
    const std::string host = app().options().configured("supportHost");
    const std::string& language = Settings::current().LANG;
    // A language outside the list falls back to English: "fr" ends the address with `culture=fr`,
    // and "pl" with `culture=en`.
    const bool hasOwnPage = std::ranges::find(HELP_CULTURES, language) != HELP_CULTURES.end();
    return host.empty() ? "" : host + "/faq/pwk?culture=" + (hasOwnPage ? language : "en");
}

// `muted` is a reference into `Settings` and is kept by the tap handler, so that object must stay
// in place until `dispose` ends the callbacks.
void CSettingsView::addSwitch(std::string_view name, int& muted)
{
    Clip& toggle = m_mc->clip(name);
    write(toggle.text("txt_on"), "COMMON_ON", ON_COLOUR);
    CToolsClient::setText(toggle.text("txt_off"), "COMMON_OFF");
    showSwitch(toggle, muted);
    toggle.button("bt_scroll").listen(TouchEvent::TAP, this, [&toggle, &muted] {
        CAudioManagerClient::playButtonClick();
        // Flips between 0 and 1; a stored value other than these counts as on and becomes 1. The
        // new value is written before `applySettings`, which is given no argument, and saved at
        // the end.
        muted = muted == 1 ? 0 : 1;
        CAudioManagerClient::applySettings();
        showSwitch(toggle, muted);
        CCtrlMyData::getInstance().saveMyData();
    });
}

// `field` names the text inside the button that takes the label. It is "txt" unless given, and the
// log-out button passes "txt_1".
Button& CSettingsView::addButton(std::string_view name, std::string_view key, std::function<void()> onTap,
                                 std::string_view field)
{
    Button& button = m_mc->button(name);
    CToolsClient::setLabel(button, key, {}, field);
    button.listen(TouchEvent::TAP, this, std::move(onTap));
    return button;
}

void CSettingsView::request(std::string_view logLine, std::string_view type)
{
    CDebug::log(logLine);
    dispatch(type);
}

void CSettingsView::logOut()
{
    // Listens before asking for the log-out, so that an event sent during the call is caught too.
    // The popup is told to close only when the log-out is reported, not on the tap.
    CEventManager::getInstance().listenOnce(EventClient::FACEBOOK_LOG_OUT, this,
                                            [this] { dispatch(EventGame::CLOSE); });
    CDebug::log("on click bt disconnect");
    CFacebookManager::getInstance().logoutFacebook();
}

void CSettingsView::reset()
{
    // Uses nothing of this view, and its callback is bound to the application, so the answer does
    // not depend on the settings popup still being open.
    const auto finish = [](bool succeeded) {
        if (succeeded) {
            // After a successful reset the program ends, so nothing goes on running with the old
            // player's data. A failure only closes the waiting popup and leaves the settings
            // usable.
            app().exit();
        } else {
            CLoading::hidePopupLoading();
        }
    };
    // Shown before the reset starts, so that an answer given at once still finds a popup to close.
    CLoading::show(CLoading::LOADING_WAIT_PAYMENT);
    CSaveFile::getInstance().resetPlayer({&app(), finish});
}

} // namespace plumwick
