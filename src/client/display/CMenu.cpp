/*
 * Drives the title menu: `init` builds the clip, its buttons and its log-in state, and `show` puts
 * it on screen and lets taps through. Log-in events on the shared bus switch between the connect
 * button and the player's picture. The picture comes in steps: `awaitProfile` listens for the
 * profile, `showPlayer` starts loading the file, and `showPicture` places it once loaded. A
 * log-out drops the picture and starts waiting again.
 */
#include "client/display/CMenu.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CCtrlUpdate.h"
#include "client/controller/CStatics.h"
#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/services/CGameCenter.h"
#include "client/services/CGooglePlay.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/display/CImageFromUrl.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/events/EventGame.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/io/Json.h"

namespace plumwick {
namespace {

constexpr double PICTURE_SIZE = 80;
constexpr std::string_view PICTURE_HOLDER = "info_connected.friend_icon.friend_img";

const CSaveProfile& profile()
{
    return CCtrlMyData::getInstance().getViralProfile();
}

// Without a network it shows the notice.
bool clickAndCheckNetwork()
{
    // The click sounds even without a network, so the player hears that the tap was taken before
    // the notice appears.
    CAudioManagerClient::playButtonClick();
    return CDeviceServices::getInstance().checkNetworkAvailable(true);
}

} // namespace

CMenu::CMenu() = default;

CMenu::~CMenu() = default;

void CMenu::init()
{
    m_mc = CResourceManager::createClip("MENU");
    fillTexts();
    addButtons();
    // Exactly one of the two leaderboard buttons shows, depending on the platform, though both
    // have handlers.
    m_mc->child("bt_game_center").setVisible(Constants::isIos());
    m_mc->child("bt_google_play").setVisible(!Constants::isIos());

    CEventManager& bus = CEventManager::getInstance();
    bus.listen(EventClient::FACEBOOK_LOG_IN, this,
               [] { CWSTracker::getInstance().track("FB", "CONNECTED", "CONNEXION", "MENU"); });
    bus.listen(EventClient::FACEBOOK_LOG_OUT, this, [this] {
        showConnected(false);
        dropPicture();
        // `showPlayer` ended the earlier wait, so it has to be started again for the next log-in.
        awaitProfile();
    });
    awaitProfile();

    const bool connected = CFacebookManager::getInstance().connected();
    showConnected(connected);
    // A player who is connected but has no picture yet is left to the wait started above, and
    // `showPlayer` runs when the profile is ready.
    if (connected && !profile().picture.empty()) {
        showPlayer();
    }
    // Sent last, so that a listener finds the menu complete. It must be listening before `init` is
    // called.
    dispatch(EventGame::INITIALISED);
}

void CMenu::fillTexts()
{
    CToolsClient::setLabel(m_mc->button("bt_play"), "COMMON_PLAY");
    CToolsClient::setLabel(m_mc->button("bt_fb"), "COMMON_CONNECT");
    CToolsClient::setText(m_mc->text("info_connected.txt"), "COMMON_CONNECTED");
    const auto& reward = CStatics::getInstance().bonusFBConnect();
    // Without a configured reward the field reads 0.
    CToolsClient::setPlainText(m_mc->text("fb_reward.txt"), decimalText(reward ? reward->quantity : 0));
}

void CMenu::addButtons()
{
    addButton("bt_play", [this] {
        // Closes the menu to further taps, so that a quick second tap cannot ask for the map
        // twice. Taps come back only with a `hide` followed by a `show`.
        m_takesTaps = false;
        request(EventClient::SHOW_MAP);
    });
    addButton("bt_invite", [this] { request(EventClient::SHOW_POPUP_SHARE_INVITE); });
    addButton("bt_settings", [this] { request(EventClient::SHOW_POPUP_SETTINGS); });
    // Not an online button, because the click is tracked before the network check and so is
    // counted offline too.
    addButton("bt_like", [] {
        CWSTracker::getInstance().track("LIKE", "", "CLICK");
        if (clickAndCheckNetwork()) {
            CFacebookManager::getInstance().showPageOrProfile();
        }
    });
    addOnlineButton("bt_fb", [] { CFacebookManager::getInstance().loginFacebook(); });
    addOnlineButton("bt_google_play", [] { CGooglePlay::getInstance().showAllLeaderboards(); });
    addOnlineButton("bt_game_center", [] { CGameCenter::getInstance().showLeaderboard(); });
}

// All menu buttons pass through here, so `m_takesTaps` switches them together. It is false until
// the first `show`.
void CMenu::addButton(std::string_view name, std::function<void()> onTap)
{
    m_mc->button(name).listen(TouchEvent::TAP, this, [this, onTap = std::move(onTap)] {
        if (m_takesTaps) {
            onTap();
        }
    });
}

void CMenu::addOnlineButton(std::string_view name, std::function<void()> action)
{
    addButton(name, [action = std::move(action)] {
        if (clickAndCheckNetwork()) {
            action();
        }
    });
}

void CMenu::request(std::string_view type)
{
    CAudioManagerClient::playButtonClick();
    dispatch(type);
}

void CMenu::show()
{
    // The flag makes repeated calls harmless: the clip is added once, and the update check runs
    // once for each time the menu appears.
    if (!std::exchange(m_isShown, true)) {
        m_takesTaps = true;
        CLayerManager::getInstance().addChild(m_mc, Constants::LAYER_MENU);
        CCtrlUpdate::getInstance().checkUpdate();
    }
}

void CMenu::hide()
{
    if (std::exchange(m_isShown, false)) {
        m_takesTaps = false;
        CLayerManager::getInstance().removeChild(*m_mc);
    }
}

void CMenu::dispose()
{
    endCallbacks();
    dropPicture();
}

void CMenu::showConnected(bool connected)
{
    m_mc->child("bt_fb").setVisible(!connected);
    m_mc->child("info_connected").setVisible(connected);
    // The reward is offered only to a player who is logged out and whose profile does not have
    // `facebookConnect` set. With it set, the reward stays hidden after a log-out as well.
    m_mc->child("fb_reward").setVisible(!connected && !profile().facebookConnect);
}

void CMenu::awaitProfile()
{
    CEventManager::getInstance().listen(EventClient::UPDATE_PROFILE_PLAYER_READY, this, &CMenu::showPlayer);
}

void CMenu::showPlayer()
{
    // Ends the wait, so that a later profile event does not load the picture a second time.
    CEventManager::getInstance().unlisten(EventClient::UPDATE_PROFILE_PLAYER_READY, this);
    showConnected(true);
    m_picture = CImageFromUrl::fromFile(profile().picture, CResourceManager::CURRENT_DOMAIN, false);
    m_picture->listenOnce(EventGame::LOADED, this, &CMenu::showPicture);
}

// Runs once the file is loaded: stops and hides the loading animation, then fits the picture into
// 80 by 80, whatever its own proportions.
void CMenu::showPicture()
{
    Clip& holder = m_mc->clip(PICTURE_HOLDER);
    holder.clip("loading").stopAt(1);
    holder.clip("loading").setVisible(false);
    m_picture->setWidth(PICTURE_SIZE);
    m_picture->setHeight(PICTURE_SIZE);
    holder.addChild(m_picture);
}

void CMenu::dropPicture()
{
    if (const Ref<CImageFromUrl> picture = std::exchange(m_picture, nullptr)) {
        // The picture may still be loading. Without this, its `LOADED` would call `showPicture`
        // after `m_picture` has been emptied.
        picture->unlistenAll(this);
        picture->removeFromParent();
    }
}

} // namespace plumwick
