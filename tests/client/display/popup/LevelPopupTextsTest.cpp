/*
 * Opens the level popups and cards in each language, takes a picture of every state and asks the
 * fixture for texts that are faulty. The shared score and the things the player owns are changed
 * between openings, because they decide which texts appear. The order of these steps therefore
 * matters: the states after a win come last.
 */
#include "client/controller/CRewardManager.h"
#include "client/controller/popup/CCtrlPopupExtro.h"
#include "client/controller/popup/CCtrlPopupIntro.h"
#include "client/controller/popup/CCtrlPopupQuit.h"
#include "client/controller/popup/CCtrlPopupSolution.h"
#include "client/data/CScoreClient.h"
#include "client/display/CBoosterEndgameView.h"
#include "client/display/CLoseView.h"
#include "client/display/CObjectiveView.h"
#include "client/display/CWinView.h"
#include "support/LevelPopupTest.h"

namespace plumwick {
namespace {

class LevelPopupTextsTest : public LevelPopupTest, public testing::WithParamInterface<std::string> {
protected:
    LevelPopupTextsTest() { options.language = GetParam(); }

    template <class Popup>
    void check(const std::string& name, int story)
    {
        open<Popup>(level(story), 45);
        // Joins language, popup and level, so that pictures of different runs do not overwrite
        // each other and a failure names its state.
        const std::string state = GetParam() + "-" + name + "-" + std::to_string(story);
        shot(state);
        EXPECT_THAT(faultyTexts(), testing::IsEmpty()) << state;
    }
};

TEST_P(LevelPopupTextsTest, AreTranslatedAndFit)
{
    // A four-digit amount gives the counters a longer number to fit.
    setCash(1250);
    for (const int story : {PLAIN_LEVEL, WALL_LEVEL, BOMB_LEVEL}) {
        // Only the plain level is lost by a locked board, the others by the bomb flag, so the loop
        // reaches the texts of more than one kind of loss.
        CScoreClient::getInstance() = {.gameLocked = story == PLAIN_LEVEL, .bombExplosed = true};
        check<CCtrlPopupIntro>("intro", story);
        check<CObjectiveView>("objective", story);
        check<CLoseView>("lose-card", story);
        check<CBoosterEndgameView>("booster", story);
        check<CCtrlPopupExtro>("lose", story);
        check<CWinView>("win-card", story);
    }
    check<CCtrlPopupQuit>("quit", PLAIN_LEVEL);
    check<CCtrlPopupSolution>("solution", PLAIN_LEVEL);

    CScoreClient::getInstance() = {.win = true, .hits = 2};
    // Must follow the winning score above and come before the popup, which then shows the medals
    // just earned.
    turn([] { CRewardManager::getInstance().applyRewards(level(BOMB_LEVEL)); });
    check<CCtrlPopupExtro>("win", BOMB_LEVEL);

    // Owning the solution adds its switch to the intro of this level. The loss checked after that
    // is one on a level already won.
    grant(Constants::TYPE_SOLUTION, level(BOMB_LEVEL).id);
    check<CCtrlPopupIntro>("intro-again", BOMB_LEVEL);
    CScoreClient::getInstance() = {.gameLocked = true};
    check<CCtrlPopupExtro>("lose-again", BOMB_LEVEL);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelPopupTextsTest, testing::Values("de", "en", "es", "fr", "it"));

} // namespace
} // namespace plumwick
