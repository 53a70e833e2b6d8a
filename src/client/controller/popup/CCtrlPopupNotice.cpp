/*
 * Keeps at most one notice on screen. `showPopup` either opens a view or, if one is up, notes the
 * new state and hides the old view; `onFinished` then drops that view and opens what was noted.
 */
#include "client/controller/popup/CCtrlPopupNotice.h"

#include "client/display/popup/notice/CPopupLikeBack.h"
#include "client/display/popup/notice/CPopupNoTwitter.h"
#include "client/display/popup/notice/CPopupRewardFBConnect.h"
#include "client/display/popup/notice/CPopupStateConnection.h"
#include "client/services/CFacebookManager.h"
#include "runtime/core/Singles.h"

namespace plumwick {

namespace {

bool isReward(std::string_view state)
{
    return state == Constants::STATE_REWARD_FB_CONNECT || state == Constants::STATE_REWARD_FB_INVITE;
}

// Nothing for an unknown state.
Owned<CPopupNotice> viewFor(std::string_view state)
{
    if (CPopupStateConnection::serves(state)) {
        return makeOwned<CPopupStateConnection>();
    }
    if (isReward(state)) {
        return makeOwned<CPopupRewardFBConnect>();
    }
    if (state == Constants::STATE_NO_TWITTER) {
        return makeOwned<CPopupNoTwitter>();
    }
    if (state == Constants::STATE_LIKE_CLICK) {
        return makeOwned<CPopupLikeBack>();
    }
    return nullptr;
}

} // namespace

CCtrlPopupNotice::CCtrlPopupNotice() = default;
// Defined here because the header only declares `CPopupNotice`, while destroying the view needs
// the full type.
CCtrlPopupNotice::~CCtrlPopupNotice() = default;

CCtrlPopupNotice& CCtrlPopupNotice::getInstance()
{
    return single<CCtrlPopupNotice>();
}

void CCtrlPopupNotice::showPopup(std::string_view state)
{
    if (m_view) {
        // There is room for one waiting state: if two requests come while a view is closing, the
        // later one replaces the earlier.
        m_pendingState = state;
        m_view->hide();
        return;
    }
    Owned<CPopupNotice> view = viewFor(state);
    if (!view) {
        return;
    }
    if (isReward(state)) {
        // Cleared once a reward notice is shown; otherwise `onFinished` would open the reward
        // again after each closing.
        CFacebookManager::getInstance().showRewardFB = false;
    }
    view->init(state);
    // Asked for after `init`, as the finished event may depend on the state.
    view->listen(view->finishedEvent(), this, &CCtrlPopupNotice::onFinished);
    m_view = std::move(view);
    m_view->show();
}

void CCtrlPopupNotice::onFinished()
{
    // `m_view` is emptied before `showPopup` runs, which would otherwise try to hide the finished
    // view instead of opening the next.
    std::exchange(m_view, nullptr)->dispose();
    if (!m_pendingState.empty()) {
        showPopup(std::exchange(m_pendingState, ""));
    } else if (CFacebookManager::getInstance().showRewardFB) {
        showPopup(Constants::STATE_REWARD_FB_CONNECT);
    }
}

} // namespace plumwick
