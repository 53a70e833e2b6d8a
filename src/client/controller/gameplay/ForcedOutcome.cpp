/*
 * Replaces the real result of a play with the one chosen by shared switches, which stay set until
 * `clearForcedOutcome` resets them.
 */
#include "client/controller/gameplay/ForcedOutcome.h"

#include "client/config/Constants.h"
#include "client/data/CLevelDescClient.h"
#include "client/data/CScoreClient.h"

namespace plumwick {

bool isOutcomeForced()
{
    return *Constants::WIN || *Constants::LOSE;
}

void writeForcedOutcome(const CLevelDescClient& level)
{
    CScoreClient& score = CScoreClient::getInstance();
    score.win = *Constants::WIN;
    if (score.win) {
        // A level without a tap limit counts as 0, which makes both hit values 0.
        const int limit = level.tapLimit().value_or(0);
        score.useBooster = !*Constants::WIN_BADGE_BOOSTER;
        // With a limit of 20, the record gets 20 hits when the hits badge is wanted and 40
        // otherwise.
        score.hits = *Constants::WIN_BADGE_HITS ? limit : 2 * limit;
        return;
    }
    // The two loss reasons are independent, and both may be written.
    if (*Constants::LOSE_OBJ_BASE) {
        score.gameLocked = true;
    }
    if (*Constants::LOSE_OBJ_OTHER) {
        score.bombExplosed = true;
        score.nbWallDestroyed = 0;
    }
}

void clearForcedOutcome()
{
    for (ClassWide<bool>* flag : {&Constants::WIN, &Constants::WIN_BADGE_BASE, &Constants::WIN_BADGE_BOOSTER,
                                  &Constants::WIN_BADGE_HITS, &Constants::LOSE, &Constants::LOSE_OBJ_BASE,
                                  &Constants::LOSE_OBJ_OTHER}) {
        *flag = false;
    }
}

} // namespace plumwick
