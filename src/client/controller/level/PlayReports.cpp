/*
 * Sends the tracker records of a play and settles its result. The three ways out first track their
 * action and then share `saveScore`, which applies rewards, records the score and writes the save,
 * in that order.
 */
#include "client/controller/level/PlayReports.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/COpenGraphManager.h"
#include "client/controller/CRewardManager.h"
#include "client/data/CScoreClient.h"
#include "client/ws/CWSTracker.h"

namespace plumwick {
namespace {

void saveScore(const CLevelDescClient& level)
{
    // An abandoned play earns no rewards, but its score is still recorded and saved. `recordQuit`
    // relies on this flag and does not set it, so it must be set before that call.
    if (!CScoreClient::getInstance().abandon) {
        CRewardManager::getInstance().applyRewards(level);
    }
    CCtrlMyData& player = CCtrlMyData::getInstance();
    player.saveScore(level);
    player.saveMyData();
}

} // namespace

void trackLevel(const CLevelDescClient& level, std::string_view action)
{
    CWSTracker::getInstance().track("LEVEL", action, level.trackerLabel());
}

void reportStart(const CLevelDescClient& level)
{
    trackLevel(level, Constants::TRACKER_START);

    CCtrlMyData& player = CCtrlMyData::getInstance();
    if (!player.getExplicitlyOGIsAlreadyUsed(level.id)) {
        // Marked before the call, so that a later start of the same level posts no second story.
        player.setExplicitlyOGActived(level.id);
        COpenGraphManager::getInstance().callOpenGraph(Constants::OG_PLAY, Constants::TYPE_LEVEL_OG,
                                                       level.id);
    }
}

void recordWin(const CLevelDescClient& level)
{
    trackLevel(level, Constants::TRACKER_WIN);

    const CCtrlMyData& player = CCtrlMyData::getInstance();
    // Read before `saveScore`, since afterwards the badges of this very win could be counted. A
    // first win sends a second record: after 3 failures its action is `TRACKER_FAIL` followed by
    // "3".
    const bool firstWin = player.getNbBadgesByLevelId(level.id) == 0;
    if (firstWin) {
        trackLevel(level,
                   std::string(Constants::TRACKER_FAIL) + std::to_string(player.getLevelFailById(level.id)));
    }
    saveScore(level);
}

void recordLoss(const CLevelDescClient& level)
{
    trackLevel(level, Constants::TRACKER_LOOSE);
    saveScore(level);
}

void recordQuit(const CLevelDescClient& level)
{
    trackLevel(level, Constants::TRACKER_QUIT);
    saveScore(level);
}

} // namespace plumwick
