/*
 * Turns the shared clip into the result of a won play. `init` hides the icons of the badges just
 * won, and `activeButtons` brings them back one after the other. Both ask `medalsJustWon`, so the
 * flags in `CRewardManager` must not change in between, or an icon could stay hidden. The continue
 * buttons depend on the Facebook connection and on whether this level's win was already shared.
 */
#include "client/display/popup/CPopupExtroWin.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/COpenGraphManager.h"
#include "client/controller/CRewardManager.h"
#include "client/services/CFacebookManager.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/events/EventGame.h"
#include "framework/text/Translate.h"
#include "framework/tools/CTools.h"
#include "framework/tools/CWaiter.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr std::string_view STORY_KIND = "extro";
constexpr int AWARD_FRAME = 2;
constexpr int FRAMES_BETWEEN_AWARDS = 5;

} // namespace

void CPopupExtroWin::init(const CLevelDescClient& level)
{
    build(level, LINES);
    fillHeadingAndMedals();
    // This must follow `fillHeadingAndMedals`, which shows the icon of each badge the player owns
    // and would undo the hiding.
    for (const Medal& medal : medalsJustWon()) {
        iconOf(medal).setVisible(false);
    }
    setChildrenVisible({"feedback_energy_retry_center", "feedback_hc_skip_level", "hc_counter",
                        "stamp_failed", "stamp_failed_2", "bt_retry_center", "bt_skip_level", "bt_retry",
                        "bt_soluce", "bt_play", "fx_rays"},
                       false);
    clip().child("confetti").setVisible(true);

    CToolsClient::setLabel(clip().button("bt_replay"), "END_WIN_BTN_PLAYAGAIN");
    addChoiceButton("bt_replay", EventGame::REPLAY_GAME);
    initContinueButtons();
    addHideButton("bt_close");
}

// The large button has two roles. With Facebook connected and the level not yet shared, it
// continues and shares, and the small link continues without sharing. Otherwise it only continues,
// with its label on `txt_3` in place of the two-line one.
void CPopupExtroWin::initContinueButtons()
{
    Button& large = clip().button("bt_continue_share");
    const bool alreadyShared =
        CCtrlMyData::getInstance().getExplicitlyOGIsAlreadyUsed(level().id, STORY_KIND);
    if (!CFacebookManager::getInstance().connected() || alreadyShared) {
        CToolsClient::setLabel(large, "COMMON_CONTINUE", {}, "txt_3");
        addHideButton("bt_continue_share");
        return;
    }
    CToolsClient::setLabel(large, "COMMON_CONTINUE");
    CToolsClient::setLabel(large, "& " + translate("COMMON_SHARE"), {}, "txt_2");
    addButton(large, [this] { continueAndShare(); });

    Button& link = clip().button("bt_continue");
    CToolsClient::setLabel(link, "COMMON_CONTINUE");
    CToolsClient::underLineTextInButton(link, "txt");
    addHideButton("bt_continue");
}

void CPopupExtroWin::continueAndShare()
{
    COpenGraphManager::getInstance().callOpenGraph(Constants::OG_COMPLETE, Constants::TYPE_LEVEL_OG,
                                                   level().id, {}, false, true);
    // Uses the same level id and story kind that `initContinueButtons` looks up, so after the next
    // win of this level the large button only continues.
    CCtrlMyData::getInstance().setExplicitlyOGActived(level().id, STORY_KIND);
    hide();
}

// The buttons are armed first, so the player can leave without waiting for the awards. Three
// badges are awarded after 0, 5 and 10 frames, the first by a direct call.
void CPopupExtroWin::activeButtons()
{
    armButtons();
    int delay = 0;
    for (const Medal& medal : medalsJustWon()) {
        if (delay == 0) {
            award(medal);
        } else {
            // The medal is captured by value because the vector it comes from is gone when the
            // timer fires.
            CWaiter::after(delay, {this, [this, medal] { award(medal); }});
        }
        delay += FRAMES_BETWEEN_AWARDS;
    }
}

void CPopupExtroWin::award(const Medal& medal) const
{
    CAudioManagerClient::playSFX("sfx_win_medal_" + std::to_string(CTools::randomInt(1, 3)));
    iconOf(medal).setVisible(true);
    clip().clip(medal.path).playFrom(AWARD_FRAME);
}

std::vector<CPopupExtroWin::Medal> CPopupExtroWin::medalsJustWon()
{
    const CRewardManager& rewards = CRewardManager::getInstance();
    // The order must match that of `MEDALS`, since the index alone ties a flag to its medal. If
    // only the last two flags are set, the result is `medal_2` and `medal_3`.
    const std::array won{rewards.winBadgeBase, rewards.winBadgeBooster, rewards.winBadgeHit};
    std::vector<Medal> medals;
    for (std::size_t i = 0; i < MEDALS.size(); ++i) {
        if (won.at(i)) {
            medals.push_back(MEDALS.at(i));
        }
    }
    return medals;
}

// A won play has met its goals, so the lines get their check marks without a look at the score.
// The test on the type must agree with `showGoals`, which decides which lines are visible.
void CPopupExtroWin::markGoals()
{
    if (level().objective().type == Constants::GAMEPLAY_CLEAR_BOARD) {
        clip().clip(LINES.single).clip("checkmark").play();
    } else {
        clip().clip(LINES.extra).clip("checkmark").play();
        clip().clip(LINES.base).clip("checkmark").play();
    }
}

void CPopupExtroWin::playOpeningSound()
{
    CAudioManagerClient::playSFX("gui_objectif_open");
}

void CPopupExtroWin::playClosingSound()
{
    CAudioManagerClient::playSFX("gui_objectif_close");
}

} // namespace plumwick
