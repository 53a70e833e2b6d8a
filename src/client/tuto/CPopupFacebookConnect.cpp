/*
 * Offers a login to the social network and closes once it has succeeded. The connect button only
 * starts the login; the popup stays until the login event comes over the event bus, and
 * `onLoggedIn` then records it and hides the popup. The reward's badge is set up once, while the
 * popup is being built.
 */
#include "client/tuto/CPopupFacebookConnect.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CStatics.h"
#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/events/CEventManager.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/io/Json.h"

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 25;

} // namespace

void CPopupFacebookConnect::init()
{
    createClip("POPUP_FB_INCENTIVE", ACTIVATION_FRAME);
    addCloseButton(Closing::BY_ITSELF);
    const Clip& panel = clip().clip("fb_incentive_graph");
    setTitle(panel.text("txt_1"), "MOBILE_POPUP_INCENTIVE_FB_TITLE");
    CToolsClient::setText(panel.text("txt_2"), "MOBILE_POPUP_INCENTIVE_FB_DESC");
    CToolsClient::setLabel(panel.button("bt_valid"), "COMMON_CONNECT", {}, "txt_1");
    addButton(panel.button("bt_valid"), [this] { onConnect(); });
    showReward();
}

void CPopupFacebookConnect::showReward()
{
    Clip& badge = clip().clip("fb_incentive_graph.fb_reward");
    const auto& reward = CStatics::getInstance().bonusFBConnect();
    // The badge needs both a configured reward and a profile that has no connection on record. Its
    // figure is filled in whenever there is a reward, even if the badge stays hidden.
    badge.setVisible(reward && !CCtrlMyData::getInstance().getViralProfile().facebookConnect);
    if (reward) {
        CToolsClient::setPlainText(badge.text("txt"), decimalText(reward->quantity));
    }
}

void CPopupFacebookConnect::onConnect()
{
    CAudioManagerClient::playButtonClick();
    // The listener is set before the login starts, so that an event sent during that call is not
    // missed. Offline, no login starts and the popup stays open for another try.
    CEventManager::getInstance().listenOnce(EventClient::FACEBOOK_LOG_IN, this,
                                            &CPopupFacebookConnect::onLoggedIn);
    if (CDeviceServices::getInstance().checkNetworkAvailable(true)) {
        CFacebookManager::getInstance().loginFacebook();
    }
}

void CPopupFacebookConnect::onLoggedIn()
{
    CWSTracker::getInstance().track("FB", "CONNECTED", "CONNEXION", "POPUP FB INCENTIVE");
    hide();
}

} // namespace plumwick
