/*
 * Picks the winning or losing view for a finished play, passes on two of its events and handles
 * the purchase of the level itself. The view exists only from `init` on, so nothing else may be
 * called before it.
 */
#include "client/controller/popup/CCtrlPopupExtro.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/data/CScoreClient.h"
#include "client/display/popup/CPopupExtroLose.h"
#include "client/display/popup/CPopupExtroWin.h"
#include "client/event/EventClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/events/EventGame.h"
#include "runtime/io/Json.h"

namespace plumwick {

void CCtrlPopupExtro::init(const CLevelDescClient& level)
{
    // The score must already hold the result here, as it alone decides which view is made.
    if (CScoreClient::getInstance().win) {
        m_view = makeOwned<CPopupExtroWin>();
    } else {
        m_view = makeOwned<CPopupExtroLose>();
    }
    for (const std::string_view type : {EventClient::EXTRO_VIEW_FINISHED, EventGame::REPLAY_GAME}) {
        // `type` is captured by value, since the loop variable is gone by the time the event
        // comes.
        m_view->listen(type, this, [this, type] { dispatch(type); });
    }
    m_view->listen(EventClient::BUY_LEVEL, this, &CCtrlPopupExtro::buyLevel);
    m_view->init(level);
}

void CCtrlPopupExtro::dispose()
{
    endCallbacks();
    m_view->dispose();
}

// Tracks the purchase twice, once with the failure count and once under the base badge's name,
// then takes the costs and grants the rewards of the base step. It only hides the view and sends
// no event of its own.
void CCtrlPopupExtro::buyLevel()
{
    const CLevelDescClient& level = m_view->level();
    CCtrlMyData& player = CCtrlMyData::getInstance();
    CWSTracker& tracker = CWSTracker::getInstance();
    tracker.track("LEVEL", "BUY_LEVEL", level.trackerLabel(),
                  Json{{"fail", player.getLevelFailById(level.id)}});
    tracker.track("LEVEL", "BUY_" + std::string(Constants::TRACKER_BADGE_BASE), level.trackerLabel());
    player.spend(level.costsBuy);
    CRewardManager::getInstance().addRewards(level.rewardsOfStep(CLevelDescClient::STEP_BASE));
    m_view->hide();
}

} // namespace plumwick
