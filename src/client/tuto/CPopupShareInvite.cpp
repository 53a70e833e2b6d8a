/*
 * Builds a popup with four ways of sharing and records what the player does with it. Both `init`
 * overloads end in `build`; they differ in who closes the popup, and only the screen's one sets a
 * category and a finished event. `addShareButton` wires each button to record the tap and then run
 * its own action. `init` must come before `show`, whose record already carries the category.
 */
#include "client/tuto/CPopupShareInvite.h"

#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/services/CSocialShare.h"
#include "client/tools/CToolsClient.h"
#include "client/ws/CWSTracker.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

#include <utility>

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 23;
constexpr std::string_view TITLE_MENU_TRACKER = "SOCIAL CENTER";

bool isOnline()
{
    return CDeviceServices::getInstance().checkNetworkAvailable(true);
}

} // namespace

CPopupShareInvite::CPopupShareInvite() : CTutoView(Constants::LAYER_POPUP) {}

void CPopupShareInvite::init(std::string_view trackerName)
{
    m_tracker = trackerName;
    setFinishedEvent(EventClient::POPUP_SHARE_INVITE_VIEW_FINISHED);
    build(Closing::BY_OWNER);
}

void CPopupShareInvite::init(const CPopupData& /*step*/)
{
    build(Closing::BY_ITSELF);
}

void CPopupShareInvite::show()
{
    // Opened from the social centre, the popup is recorded as "OPEN"; under another category, or
    // with none, as "SHOW".
    track("", m_tracker == TITLE_MENU_TRACKER ? "OPEN" : "SHOW");
    CTutoView::show();
}

void CPopupShareInvite::build(Closing closing)
{
    createClip("POPUP_SHARE_INVITE", ACTIVATION_FRAME, AtFirstFrame::PLAYING);
    addCloseButton(closing);
    setTitle(clip().text("share_graph.title"), "MOBILE_POPUP_SHARE_TITLE");

    // The actions hold `this` and read `m_tracker` only when tapped, so they use the category that
    // the popup has at that moment.
    addShareButton("share_graph.bt_fb", "MOBILE_POPUP_SHARE_BTN_FB", "INVITE_FB", [this] {
        if (isOnline()) {
            CFacebookManager::getInstance().inviteFriendsFacebook(m_tracker);
        }
    });
    addShareButton("share_graph.bt_twitter", "MOBILE_POPUP_SHARE_BTN_TW", "TWITTER", [this] {
        if (isOnline()) {
            CSocialShare::getInstance().socialComposerTwitter(m_tracker);
        }
    });
    addShareButton("share_graph.bt_mail", "MOBILE_POPUP_SHARE_BTN_MAIL", "MAIL", [this] {
        if (isOnline()) {
            CSocialShare::getInstance().sendImageEmail(m_tracker);
        }
    });
    // Unlike the other three, this action starts without asking for a connection.
    addShareButton("share_graph.bt_sms", "MOBILE_POPUP_SHARE_BTN_SMS", "SMS",
                   [this] { CSocialShare::getInstance().socialComposerSMS(m_tracker); });
    // The button is wired in any case and merely hidden where text messages are not on offer.
    clip().child("share_graph.bt_sms").setVisible(CSocialShare::getInstance().offersTextMessages());
}

void CPopupShareInvite::addShareButton(std::string_view path, std::string_view label,
                                       std::string_view trackerAction, std::function<void()> share)
{
    Button& button = clip().button(path);
    CToolsClient::setLabel(button, label, {}, "txt_2");
    // `trackerAction` is captured as a view, not as a copy, so its text must live as long as the
    // button's handler. The string literals passed by `build` do.
    addButton(button, [this, trackerAction, share = std::move(share)] {
        // Recorded before the action runs, so a tap counts even when the action finds no
        // connection.
        track("CLICK", trackerAction);
        share();
    });
}

void CPopupShareInvite::track(std::string_view label, std::string_view action) const
{
    CWSTracker::getInstance().track(m_tracker, label, action);
}

} // namespace plumwick
