/*
 * Decides what the invitation panel shows: a request for permission, a list of friends, a loader
 * or a message that there is nobody. `init` goes straight to `listFriends` if the permission is
 * there; otherwise `askPerm` leads to it through the granted event. `listFriends` may in turn wait
 * for the friends' data before `drawFriends` runs. The list, the loader and the confirm button
 * come from `CTabView`.
 */
#include "client/display/socialCenter/CInviteView.h"

#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "client/services/CFacebookManager.h"
#include "client/tools/CToolsClient.h"
#include "framework/debug/CDebug.h"
#include "framework/display/CFilters.h"
#include "framework/events/CEventManager.h"
#include "framework/webservice/CWebService.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

#include <utility>

namespace plumwick {

void CInviteView::init(Clip& view)
{
    // The base stores the view that `confirmButton` and `showPermissionButton` need, so it goes
    // first.
    CTabView::init(view);
    CToolsClient::setText(view.text("txt_title"), "SC_INVITE_TITLE");
    CToolsClient::setLabel(confirmButton(), "COMMON_INVITE");
    // The button is optional: a view without it still works, and `showPermissionButton` then does
    // nothing.
    if (auto* button = view.find<Button>("bt_permission")) {
        CToolsClient::setLabel(*button, "COMMON_ACCEPT");
        button->listen(TouchEvent::TAP, this, &CInviteView::askPerm);
    }

    const bool isPermitted =
        CFacebookManager::getInstance().checkPermission(CFacebookManager::PERM_USER_FRIENDS);
    showPermissionButton(!isPermitted);
    if (isPermitted) {
        listFriends();
    } else {
        showMessage("SC_INVITE_NOPERM");
    }
}

void CInviteView::askPerm()
{
    CDebug::log("ask permissions");
    // The listener is in place before the request, so an answer that comes at once is not missed.
    CEventManager::getInstance().listenOnce(
        CFacebookManager::grantedEvent(CFacebookManager::PERM_USER_FRIENDS), this,
        &CInviteView::onPermissionGranted);
    CFacebookManager::getInstance().requestNewReadPermissions(CFacebookManager::PERM_USER_FRIENDS);
}

void CInviteView::onConfirm()
{
    dispatch(EventClient::ON_CLICK_INVITE);
}

void CInviteView::showPermissionButton(bool shown)
{
    if (DisplayObject* button = view().findChild("bt_permission")) {
        button->setVisible(shown);
    }
}

void CInviteView::onPermissionGranted()
{
    showPermissionButton(false);
    showMessage("");
    listFriends();
}

void CInviteView::listFriends()
{
    if (!isPopup) {
        showLoader(false);
        confirmButton().setVisible(true);
    } else if (!*CWebService::enabled) {
        showNobody();
    } else if (CCtrlMyData::getInstance().getViralProfile().friendsNotPlayers) {
        // Friends that are already there are drawn at once. Otherwise the loader stays until the
        // ready event, which is heard once.
        drawFriends();
    } else {
        showLoader(true);
        CEventManager::getInstance().listenOnce(EventClient::LIST_FRIEND_INVITABLE_READY, this,
                                                &CInviteView::drawFriends);
    }
}

void CInviteView::drawFriends()
{
    // No choice and an empty choice are treated alike, so `showFriends` never gets an empty list
    // from here.
    auto chosen = CCtrlMyData::getInstance().getViralProfile().getRandFriends();
    if (chosen && !chosen->empty()) {
        showFriends(std::move(*chosen));
    } else {
        showNobody();
    }
}

// The button still answers, and then closes the popup.
void CInviteView::showNobody()
{
    showMessage("SC_INVITE_EMPTY");
    confirmButton().setVisible(true);
    // Only the colour changes; the button is not disabled.
    CFilters::desaturateClip(&confirmButton());
}

} // namespace plumwick
