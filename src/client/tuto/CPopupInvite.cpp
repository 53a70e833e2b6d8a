/*
 * Shows the friend list in a popup and invites those whom the player selects. The list announces a
 * tap on its invite button, `onInvite` hands the selection to the network service, and the popup
 * stays until `CLOSE_REQUEST` arrives. A logout after `show` closes it as well.
 */
#include "client/tuto/CPopupInvite.h"

#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/tuto/CPopupData.h"
#include "client/ws/CWSTracker.h"
#include "framework/events/CEventManager.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 23;
constexpr int COLUMNS = 2;
constexpr std::string_view TRACKER_NAME = "POPUP_FRIENDS_MULTI";

} // namespace

void CPopupInvite::init(const CPopupData& data)
{
    createClip(data.liaison, ACTIVATION_FRAME);
    addCloseButton(Closing::BY_ITSELF);
    m_inviteView->nbColunm = COLUMNS;
    m_inviteView->isPopup = true;
    m_inviteView->init(clip().clip("settings_graph"));
    m_inviteView->listen(EventClient::ON_CLICK_INVITE, this, &CPopupInvite::onInvite);
}

void CPopupInvite::show()
{
    CWSTracker::getInstance().track(TRACKER_NAME, "", "SHOW");
    CTutoView::show();
    CEventManager::getInstance().listenOnce(EventClient::FACEBOOK_LOG_OUT, this, &CPopupInvite::hide);
}

void CPopupInvite::hide()
{
    // A logout, a finished request and an empty selection can each lead here, so a call when the
    // popup is not open does nothing.
    if (isOpen()) {
        m_inviteView->removeEventListenerBt();
        CTutoView::hide();
    }
}

void CPopupInvite::dispose()
{
    // The list works on a part of this popup's clip, so it is disposed of before the base class.
    m_inviteView->dispose();
    CTutoView::dispose();
}

void CPopupInvite::onInvite()
{
    if (!buttonsAreArmed() || !CDeviceServices::getInstance().checkNetworkAvailable(true)) {
        return;
    }
    const std::vector<std::string> selected = m_inviteView->getFriendsSelected();
    if (selected.empty()) {
        hide();
        return;
    }
    CEventManager::getInstance().listenOnce(EventClient::CLOSE_REQUEST, this, &CPopupInvite::hide);
    // With 12 friends listed, 12 selected count as all and 11 do not. An empty list cannot count
    // as all, since an empty selection has already returned.
    const bool invitesAll = selected.size() == m_inviteView->friends().size();
    CFacebookManager::getInstance().sendInviteFB(selected, TRACKER_NAME, invitesAll);
}

} // namespace plumwick
