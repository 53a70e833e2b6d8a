/*
 * Handles both answers to the solution offer inside the controller, setting a flag before each
 * `CLOSE` so that its listener can tell a purchase from a retry.
 */
#include "client/controller/popup/CCtrlPopupSolution.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/event/EventClient.h"
#include "client/ws/CWSTracker.h"
#include "runtime/io/Json.h"

namespace plumwick {

CCtrlPopupSolution::CCtrlPopupSolution()
{
    view().listen(EventClient::ACTIVE_SOLUTION, this, &CCtrlPopupSolution::buySolution);
    view().listen(EventGame::REPLAY_GAME, this, &CCtrlPopupSolution::onRetry);
}

void CCtrlPopupSolution::buySolution()
{
    const CLevelDescClient& level = view().level();
    CCtrlMyData& player = CCtrlMyData::getInstance();
    player.spend(level.solutionCosts);
    // The solution is granted as a resource tied to this level's id.
    CRewardManager::getInstance().addRewards({CGameResource(Constants::TYPE_SOLUTION, 1, 1, 0, 0, level.id)});
    // Counted before the record is made, so that the failures it reports include this play.
    player.addFail(level.id);
    CWSTracker::getInstance().track("LEVEL", "BUY_SOLUTION", level.trackerLabel(),
                                    Json{{"fail", player.getLevelFailById(level.id)}});
    activeSolution = true;
    dispatch(EventGame::CLOSE);
}

void CCtrlPopupSolution::onRetry()
{
    retry = true;
    dispatch(EventGame::CLOSE);
}

} // namespace plumwick
