/*
 * Moves the strip through up to three states: connect, grant permission, list friends.
 * chooseState() picks the first that still applies, and the answers arrive as events that hide the
 * finished state's controls and move on. init() must run first, since the other methods reach the
 * strip through m_mc. dispose() empties that pointer, so it ends the callbacks before anything
 * else. The rows and m_firstShown together decide which arrows are offered.
 */
#include "client/display/leaderboard/CLeaderboardView.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CStatics.h"
#include "client/display/leaderboard/CFriendItemLB.h"
#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/io/Json.h"

namespace plumwick {
namespace {

constexpr std::string_view FRIENDS_PERMISSION = CFacebookManager::PERM_USER_FRIENDS;
constexpr std::string_view TRACKER_NAME = "LEADERBOARD";

} // namespace

void CLeaderboardView::init(Clip& strip)
{
    // Shares ownership of the strip, so it stays alive until dispose() even if its parent lets go
    // of it.
    m_mc = std::static_pointer_cast<Clip>(strip.shared_from_this());
    for (const std::string_view path : {"bt_first", "bt_me", "bt_permission", "bt_fb", "fb_reward"}) {
        showChild(path, false);
    }
    CToolsClient::setText(strip.text("leaderboard_txt"), "COMMON_INVITE");
    strip.clip("friends_list").removeChildren();
    // With no rows yet and nothing slid, both arrows come out hidden and disabled.
    updateArrows();

    strip.child("bt_arrow_right").listen(TouchEvent::TAP, this, [this] { slide(1); });
    strip.child("bt_arrow_left").listen(TouchEvent::TAP, this, [this] { slide(-1); });
    strip.child("bt_fb").listen(TouchEvent::TAP, this, &CLeaderboardView::connect);
    strip.child("bt_permission").listen(TouchEvent::TAP, this, &CLeaderboardView::askPerm);
    chooseState();
}

void CLeaderboardView::dispose()
{
    endCallbacks();
    for (const auto& row : std::exchange(m_friendsItemArray, {})) {
        row->dispose();
        row->removeFromParent();
    }
    m_mc.reset();
}

void CLeaderboardView::chooseState()
{
    CFacebookManager& network = CFacebookManager::getInstance();
    if (!network.connected()) {
        showConnect();
    } else if (network.checkPermission(FRIENDS_PERMISSION)) {
        listFriends();
    } else {
        showPermission();
    }
}

void CLeaderboardView::showConnect()
{
    showLoader(false);
    showChild("leaderboard_txt", false);
    showChild("bt_fb", true);
    CToolsClient::setLabel(m_mc->button("bt_fb"), "MOBILE_POPUP_INTRO_NOTCONNECTED");

    const auto& reward = CStatics::getInstance().bonusFBConnect();
    // The reward appears only when one is defined and facebookConnect is not yet set in the
    // player's viral profile.
    if (reward && !CCtrlMyData::getInstance().getViralProfile().facebookConnect) {
        showChild("fb_reward", true);
        CToolsClient::setPlainText(m_mc->text("fb_reward.txt"), std::to_string(reward->wholeQuantity()));
    }
}

void CLeaderboardView::connect()
{
    CAudioManagerClient::playButtonClick();
    if (CDeviceServices::getInstance().checkNetworkAvailable(true)) {
        // The listener is in place before the login starts, so an answer that comes at once is not
        // missed.
        CEventManager::getInstance().listenOnce(EventClient::FACEBOOK_LOG_IN, this,
                                                &CLeaderboardView::onLoggedIn);
        CDebug::log("on click bt FB connect");
        CFacebookManager::getInstance().loginFacebook();
    }
}

void CLeaderboardView::onLoggedIn()
{
    CWSTracker::getInstance().track("FB", "CONNECTED", "CONNEXION", Json(TRACKER_NAME));
    showChild("bt_fb", false);
    showChild("fb_reward", false);
    // The permission may or may not have come with the login, so the choice is made again: on to
    // the friends, or to the request for permission.
    chooseState();
}

void CLeaderboardView::showPermission()
{
    showLoader(false);
    CToolsClient::setText(m_mc->text("txt_permission"), "LB_NOPERM", {}, Constants::FONT_2);
    showChild("bt_permission", true);
    CToolsClient::setLabel(m_mc->button("bt_permission"), "COMMON_ACCEPT");
}

void CLeaderboardView::askPerm()
{
    CDebug::log("ask permissions");
    CEventManager::getInstance().listenOnce(CFacebookManager::grantedEvent(FRIENDS_PERMISSION), this,
                                            &CLeaderboardView::onPermissionGranted);
    CFacebookManager::getInstance().requestNewReadPermissions(FRIENDS_PERMISSION);
}

void CLeaderboardView::onPermissionGranted()
{
    showChild("bt_permission", false);
    m_mc->text("txt_permission").setText("");
    listFriends();
}

void CLeaderboardView::listFriends()
{
    // A list that is already there is drawn at once; otherwise the loader runs until the ready
    // event calls the same drawFriends().
    if (CCtrlMyData::getInstance().getViralProfile().friendsNotPlayers) {
        drawFriends();
        return;
    }
    showLoader(true);
    CEventManager::getInstance().listenOnce(EventClient::LIST_FRIEND_INVITABLE_READY, this,
                                            &CLeaderboardView::drawFriends);
}

void CLeaderboardView::drawFriends()
{
    // Comes first so that the loader also goes when there is nobody to list.
    showLoader(false);
    const auto friends = CCtrlMyData::getInstance().getViralProfile().getRandFriends(MAX_FRIENDS);
    if (!friends || friends->empty()) {
        return;
    }
    showChild("leaderboard_txt", true);
    Clip& list = m_mc->clip("friends_list");
    for (const CSaveFriend& invitable : *friends) {
        auto row = makeRef<CFriendItemLB>();
        row->init(invitable, Constants::REQUEST_INVITE);
        // The count is read before the row is added: the first row lands at 0, the second at 180,
        // the third at 360.
        row->setX(list.childCount() * OFFSET_X);
        row->listen(EventClient::ON_CLICK_INVITE, this, &CLeaderboardView::invite);
        list.addChild(row);
        m_friendsItemArray.push_back(std::move(row));
    }
    updateArrows();
}

void CLeaderboardView::slide(int friends)
{
    CAudioManagerClient::playButtonClick();
    m_firstShown += friends;
    // The whole list moves, not its rows: with two friends slid past, it stands at -360. No range
    // is checked here; updateArrows() withdraws an arrow at its end of the list.
    m_mc->child("friends_list").setX(-m_firstShown * OFFSET_X);
    updateArrows();
}

void CLeaderboardView::updateArrows()
{
    const auto offer = [this](std::string_view arrow, bool offered) {
        showChild(arrow, offered);
        m_mc->button(arrow).setEnabled(offered);
    };
    offer("bt_arrow_left", m_firstShown > 0);
    // With 9 rows the right arrow goes once m_firstShown is 6, since 6 + 3 is not less than 9.
    // With 3 rows or fewer it is not offered at all. std::ssize keeps the comparison signed.
    offer("bt_arrow_right", m_firstShown + FRIENDS_BY_PAGE < std::ssize(m_friendsItemArray));
}

// Static because all it needs comes with the event: the friend whose uid gets the invitation.
void CLeaderboardView::invite(const Event& event)
{
    if (CDeviceServices::getInstance().checkNetworkAvailable(true)) {
        CFacebookManager::getInstance().sendInviteFB({CEventWithParam::dataOf<CSaveFriend>(event).uid},
                                                     TRACKER_NAME);
    }
}

void CLeaderboardView::showChild(std::string_view path, bool visible) const
{
    m_mc->child(path).setVisible(visible);
}

void CLeaderboardView::showLoader(bool visible) const
{
    Clip& loader = m_mc->clip("loading");
    loader.setVisible(visible);
    if (visible) {
        loader.playFrom(1);
    } else {
        loader.stopAt(1);
    }
}

} // namespace plumwick
