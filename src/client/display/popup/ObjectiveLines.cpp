/*
 * Turns a level's objective into a `Goal`, and a goal into a dictionary key and an icon frame.
 * `showObjectiveLine` combines these for a line of a card, and `lossReasonKey` picks the text for
 * a lost play.
 */
#include "client/display/popup/ObjectiveLines.h"

#include "client/data/CScoreClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Clip.h"
#include "shareddata/CData.h"

namespace plumwick {
namespace {

std::string_view taskKey(Goal goal)
{
    if (goal == Goal::WALLS) {
        return "OBJ_WALL";
    }
    return goal == Goal::BOMBS ? "OBJ_BOMB" : "OBJ_BASE";
}

std::string_view achievedKey(Goal goal, double walls)
{
    if (goal == Goal::WALLS) {
        // A value of 1 takes the singular text, and 2 or more the plural.
        return walls > 1 ? "END_WIN_OBJ_WALL" : "END_WIN_OBJ_WALL_SINGULAR";
    }
    return goal == Goal::BOMBS ? "END_WIN_OBJ_BOMB" : "END_WIN_OBJ_BASE";
}

} // namespace

Goal goalOf(const CData& objective)
{
    if (objective.type == Constants::GAMEPLAY_DESTROY_WALL) {
        return Goal::WALLS;
    }
    return objective.type == Constants::GAMEPLAY_BOMBES ? Goal::BOMBS : Goal::CLEAR_BOARD;
}

void showObjectiveLine(Clip& line, Goal goal, const CData& objective, Wording wording)
{
    const std::string_view key =
        wording == Wording::TASK ? taskKey(goal) : achievedKey(goal, objective.value);
    CToolsClient::setText(line.text("txt"), key, {{"[NB_WALLS]", objective.value}});
    // The enum's number is the frame, so `BOMBS` stops the icon at 3. Reordering `Goal` would
    // change the icons.
    line.clip("icon_objectives").stopAt(static_cast<int>(goal));
    line.setVisible(true);
}

std::string_view lossReasonKey(const CData& objective)
{
    // A locked game overrides the objective: even on a level with walls, the reason is then
    // `END_LOSE_OBJ_BASE`.
    const Goal missed = CScoreClient::getInstance().gameLocked ? Goal::CLEAR_BOARD : goalOf(objective);
    if (missed == Goal::WALLS) {
        return "END_LOSE_OBJ_WALL";
    }
    return missed == Goal::BOMBS ? "END_LOSE_OBJ_BOMB" : "END_LOSE_OBJ_BASE";
}

} // namespace plumwick
