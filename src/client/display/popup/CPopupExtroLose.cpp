/*
 * Turns the shared clip into the result of a lost play. `init` chooses between two layouts by
 * whether the player owns the level, and the delayed `markGoals` then reads the play's figures
 * from `CScoreClient` to put a fail mark or a check mark on each goal line. Those figures must
 * therefore still be the ones of the lost play when the marks are set.
 */
#include "client/display/popup/CPopupExtroLose.h"

#include "client/controller/CCtrlMyData.h"
#include "client/data/CScoreClient.h"
#include "client/display/popup/ObjectiveLines.h"
#include "client/display/popup/Prices.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {

void CPopupExtroLose::init(const CLevelDescClient& level)
{
    build(level, LOSE_LINES);
    CToolsClient::setText(clip().text("stamp_failed.txt"), "END_LOSE_TITLE");
    showBoss("stamp_failed.dog");
    setChildrenVisible({"medal_1", "medal_2", "medal_3", "stamp_failed_2", "bt_soluce", "bt_play",
                        "bt_replay", "bt_continue", "bt_continue_share", "fx_rays", "fx_rays2"},
                       false);

    // Owning the level means that there is nothing left to skip. The skip and retry buttons then
    // give way to a single retry button in the centre.
    m_canSkip = !CCtrlMyData::getInstance().owns(Constants::TYPE_LEVEL, level.id);
    setChildrenVisible({"bt_skip_level", "bt_retry", "hc_counter"}, m_canSkip);
    clip().child("bt_retry_center").setVisible(!m_canSkip);
    if (m_canSkip) {
        initSkip();
    }

    const std::string_view retry = m_canSkip ? "bt_retry" : "bt_retry_center";
    CToolsClient::setLabel(clip().button(retry), "COMMON_RETRY");
    addChoiceButton(retry, EventGame::REPLAY_GAME);
    addHideButton("bt_close");
}

void CPopupExtroLose::retryForEnergy()
{
    replayAfterFeedback(m_canSkip ? "feedback_energy_retry" : "feedback_energy_retry_center");
}

void CPopupExtroLose::initSkip()
{
    fillCashCounter(clip().clip("hc_counter"));
    Button& skip = clip().button("bt_skip_level");
    CToolsClient::setLabel(skip, "BTN_SKIP_LEVEL", {}, "txt_1");
    CToolsClient::setLabel(skip, std::to_string(shownPrice(level().costsBuy)), {}, "txt_2");
    // The handler reads the price from the level again when it is tapped, while the label above
    // shows it through `shownPrice`.
    addButton(skip,
              [this] { offerPayment(level().costsBuy, "feedback_hc_skip_level", EventClient::BUY_LEVEL); });
}

// With a single goal, losing means that this goal was missed, so no figure is needed. With two,
// each line is judged apart, and one of them can still get a check mark.
void CPopupExtroLose::markGoals()
{
    const CData objective = level().objective();
    if (objective.type == Constants::GAMEPLAY_CLEAR_BOARD) {
        mark(LOSE_LINES.single, true);
        return;
    }
    CScoreClient& play = CScoreClient::getInstance();
    const Goal goal = goalOf(objective);
    if (goal == Goal::BOMBS) {
        // An explosion also leaves the board uncleared.
        play.gameLocked = play.gameLocked || play.bombExplosed;
        mark(LOSE_LINES.extra, play.bombExplosed);
    } else if (goal == Goal::WALLS) {
        // With 5 walls asked for, 4 destroyed gives a fail mark and 5 a check mark.
        mark(LOSE_LINES.extra, play.nbWallDestroyed < objective.value);
    }
    // This comes last because the bomb case above may have just set `gameLocked`.
    mark(LOSE_LINES.base, play.gameLocked);
}

void CPopupExtroLose::mark(std::string_view line, bool failed) const
{
    clip().clip(line).clip(failed ? "failmark" : "checkmark").play();
    CAudioManagerClient::playSFX("sfx_fail_mark");
}

} // namespace plumwick
