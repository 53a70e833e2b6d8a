/*
 * Marks the current play as helped and reports the booster to the tracker twice, once under the
 * level and once under the booster itself.
 */
#include "client/controller/gameplay/BoosterUse.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/data/CScoreClient.h"
#include "client/ws/CWSTracker.h"
#include "framework/tools/Texts.h"
#include "runtime/io/Json.h"

namespace plumwick {

std::string recordBoosterUse(const CLevelDescClient& level, std::string_view slot)
{
    CScoreClient::getInstance().useBooster = true;

    std::string boosterId = level.boosterIn(slot);
    const std::string booster = std::string(Constants::TRACKER_BOOSTER) + upperCased(boosterId);
    const std::string use = std::string(Constants::TRACKER_USE) + "_" + booster;
    const CCtrlMyData& player = CCtrlMyData::getInstance();
    CWSTracker& tracker = CWSTracker::getInstance();

    // With less than one `TYPE_LEVEL` resource for this level, both events also carry its fail
    // count.
    if (player.getNbResouces(Constants::TYPE_LEVEL, level.id) < 1) {
        Json data{{"fail", player.getLevelFailById(level.id)}};
        tracker.track("LEVEL", use, level.trackerLabel(), data);
        // Added only after the level event has gone out: that one already has the level's label,
        // while the booster event names just the booster.
        data["level"] = level.idStory;
        tracker.track("BOOSTER", Constants::TRACKER_USE, booster, data);
    } else {
        tracker.track("LEVEL", use, level.trackerLabel());
        tracker.track("BOOSTER", Constants::TRACKER_USE, booster);
    }
    return boosterId;
}

} // namespace plumwick
