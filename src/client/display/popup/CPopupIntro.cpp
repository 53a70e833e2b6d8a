/*
 * Turns the shared clip into the presentation of a level before play. `init` fills the common
 * parts, hides what belongs to the result popups and sets up the solution checkbox. The checkbox
 * and the flag `solutionActived` in `CScoreClient` start out equal and change together with each
 * tap.
 */
#include "client/display/popup/CPopupIntro.h"

#include "client/controller/CCtrlMyData.h"
#include "client/data/CScoreClient.h"
#include "client/display/Checkbox.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Clip.h"

namespace plumwick {

CPopupIntro::CPopupIntro() : CPopupIntroExtro(EventClient::INTRO_VIEW_FINISHED) {}

void CPopupIntro::init(const CLevelDescClient& level)
{
    build(level, LINES);
    fillHeadingAndMedals();
    initSolutionChoice();
    setChildrenVisible({"feedback_energy_replay", "feedback_energy_retry_center", "feedback_hc_skip_level",
                        "hc_counter", "stamp_failed", "stamp_failed_2", "bt_continue_share", "bt_continue",
                        "bt_replay", "bt_retry_center", "bt_skip_level", "bt_retry", "fx_rays2"},
                       false);

    CToolsClient::setLabel(clip().button("bt_play"), "COMMON_PLAY");
    addChoiceButton("bt_play", EventGame::PLAY_GAME);
    addCloseButton(Closing::BY_ITSELF);
}

void CPopupIntro::playOpeningSound()
{
    CAudioManagerClient::playSFX("gui_objectif_open");
}

void CPopupIntro::initSolutionChoice()
{
    const bool owned = CCtrlMyData::getInstance().owns(Constants::TYPE_SOLUTION, level().id);
    // Set on each `init`, even without the solution, so that a choice made for an earlier level
    // doesn't carry over. A player who owns the solution starts with it switched on.
    CScoreClient::getInstance().solutionActived = owned;
    Clip& choice = clip().clip("bt_soluce");
    choice.setVisible(owned);
    if (owned) {
        CToolsClient::setLabel(choice.button("bt_soluce"), "CHECKBOX_SOLUTION");
        choice.setHandCursor(true);
        showTicked(choice.clip("checkbox"));
        // The tap area is the outer clip, which holds both the labelled button and the checkbox.
        addButton(choice, [this] { toggleSolution(); });
    }
}

void CPopupIntro::toggleSolution()
{
    CAudioManagerClient::playButtonClick();
    // A reference, so that the flip below changes the shared flag itself and the tick then plays
    // towards the new state.
    bool& active = CScoreClient::getInstance().solutionActived;
    active = !active;
    playTick(clip().clip("bt_soluce.checkbox"), active);
}

} // namespace plumwick
