/*
 * Plays levels to each kind of ending, a win, a locked board, a bomb, too few walls, a reload and
 * a quit, and follows the popups from there. lineThat finds the losing taps and playSolution the
 * winning ones. Stars, hits and failures are read from the save on the disk rather than from
 * memory, which also shows when they were written. The failure count is checked as an exact total,
 * so one extra loss, quit or reload in a test shifts the numbers after it.
 */
#include "LevelPlayTest.h"
#include "client/controller/CCtrlMyData.h"
#include "client/data/CScoreClient.h"
#include "client/display/level/CLevelView.h"
#include "client/event/EventClient.h"
#include "framework/text/Translate.h"
#include "levels/Play.h"
#include "runtime/io/Json.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class OutcomesTest : public LevelPlayTest {
protected:
    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }
    int savedFailures() const { return savedRecord().value("nbFail", 0); }

    void loseByWalls()
    {
        // Ends with the board cleared and at least one wall down, but too few to win. The wall
        // counter has therefore moved, which lets a later "0 / " prove that it was reset.
        board.play(lineThat([](const levels::Play& play) {
            return play.isOver() && !play.isWon() && play.wallsDestroyed() > 0;
        }));
    }

    // From the lose card, which must give that reason, to the result popup.
    void declineTheSolution(const std::string& reasonKey)
    {
        // Expects a level with no failure so far. The count must stay 0 through the lose card and
        // become 1 when the offer is refused, not before.
        await("POPUP_LOSE");
        shot("lost-" + level().id);
        EXPECT_EQ(textOf("POPUP_LOSE/stamp_2/txt"), translate(reasonKey));
        tap("POPUP_LOSE/bt_ok");
        EXPECT_EQ(savedFailures(), 0) << "the loss counts only once the offer is answered";
        awaitAndTap("POPUP_BUY_BOOSTER/bt_quit");
        EXPECT_EQ(savedFailures(), 1);
        await("POPUP_INTRO_EXTRO/stamp_failed");
    }
};

TEST_F(OutcomesTest, AWinEarnsThreeBadgesAndIsOnTheDiskBeforeItsCard)
{
    startLevel(CANNON_LEVEL);
    board.playSolution(level());
    // Nothing is awaited between the last tap and these checks, so the record has to be on the
    // disk by the time the win popup shows.
    ASSERT_TRUE(shows("POPUP_WIN"));
    EXPECT_EQ(savedRecord()["stars"], 3);
    EXPECT_EQ(savedRecord()["hits"], board.solutionOf(level()).size());
    EXPECT_GT(savedRecord()["time"], 0);
    frames(40);
    shot("won");

    awaitAndTap("POPUP_INTRO_EXTRO/bt_continue_share");
    await("GRID_MAP");
    EXPECT_FALSE(shows("GAME"));
    // A new start has only the save to go by, so the badges and the next level must come from
    // there.
    relaunch();
    EXPECT_EQ(player().countBadgesHeld(level().id), 3);
    EXPECT_EQ(player().getMyidStory(), CANNON_LEVEL + 1);
}

TEST_F(OutcomesTest, TheHintAndSpareTapsEachCostTheirBadgeUntilAReplayEarnsThem)
{
    startLevel(3);
    // Offline, the records stay in the queue for tracked() to read.
    game->setNetwork(NetworkType::NONE);
    tap("booster_on");
    // Six taps on one tile select and deselect it three times. The board is as before, but the
    // play has six taps too many.
    board.play(std::vector(6, anyFreeTile()));
    board.playSolution(level());
    EXPECT_EQ(savedRecord()["stars"], 1);
    EXPECT_THAT(tracked(), IsSupersetOf({R"(USE_BOOSTER_BOOST_HINT{"fail":0})", R"(USE{"fail":0,"level":3})",
                                         "WIN", "FAIL_0"}));

    awaitAndTap("POPUP_INTRO_EXTRO/bt_replay");
    awaitBoard();
    board.playSolution(level());
    EXPECT_EQ(savedRecord()["stars"], 3);
    // The exact list shows that the replay reports only the two badges it adds. The one held from
    // the first win is not reported again.
    EXPECT_THAT(tracked(), ElementsAre("START", "WIN", "BADGE_BOOSTER", "BADGE_HIT"));
}

TEST_F(OutcomesTest, ALockedBoardIsLostAndCanBeSkipped)
{
    startLevel(10);
    // A locked board still has tiles but no pair that can be joined, so the play is not over by
    // itself.
    board.play(lineThat([](const levels::Play& play) { return !play.isOver() && play.isLocked(); }));
    declineTheSolution("END_LOSE_OBJ_BASE");

    const int cash = player().hardCurrency();
    tap("POPUP_INTRO_EXTRO/bt_skip_level");
    await("GRID_MAP");
    relaunch();
    // Read after a relaunch, so both the payment and the step from level 10 to 11 must have been
    // saved.
    EXPECT_EQ(player().hardCurrency(), cash - level().costsBuy.front().quantity);
    EXPECT_EQ(player().getMyidStory(), 11);
}

TEST_F(OutcomesTest, ABombLosesThePlayAndRetryDealsItAgain)
{
    startLevel(BOMB_LEVEL);
    burnTheFuse();
    // The fuse stands at its last count, so this single tap sets the bomb off.
    board.play({anyFreeTile()});
    declineTheSolution("END_LOSE_OBJ_BOMB");

    tap("POPUP_INTRO_EXTRO/bt_retry");
    awaitBoard();
    board.playSolution(level());
    EXPECT_EQ(savedRecord()["stars"], 3);
    // Winning the retry leaves the earlier loss in the record and adds none.
    EXPECT_EQ(savedFailures(), 1);
}

TEST_F(OutcomesTest, AClearedBoardWithTooFewWallsDownIsLost)
{
    startLevel(WALL_LEVEL);
    loseByWalls();
    declineTheSolution("END_LOSE_OBJ_WALL");
    tap("POPUP_INTRO_EXTRO/bt_close");
    await("GRID_MAP");
    EXPECT_EQ(player().getMyidStory(), WALL_LEVEL);
}

TEST_F(OutcomesTest, ABoughtSolutionLeadsThroughTheSameBoardAndStaysOwned)
{
    startLevel(WALL_LEVEL);
    // Taken from the untouched board. The rebuilt one must have as many tiles, and since the
    // solution taps each tile once, the same number returns as the hits.
    const std::size_t tiles = board.view().tiles().faceTiles().size();
    const int cash = player().hardCurrency();
    loseByWalls();
    awaitAndTap("POPUP_LOSE/bt_ok");
    awaitAndTap("POPUP_BUY_BOOSTER/bt_buy_soluce");
    await("BOOSTER_SOLUCE");
    frames(15);
    shot("curtain");
    // Buying the solution answers the offer as refusing it does, so the loss counts now.
    EXPECT_EQ(savedFailures(), 1);
    EXPECT_EQ(player().hardCurrency(), cash - level().solutionCosts.front().quantity);

    board.waitUntilOpen();
    frames(20);
    shot("guided");
    EXPECT_EQ(board.view().tiles().faceTiles().size(), tiles);
    EXPECT_THAT(textOf("objective_2/txt_3"), ::testing::StartsWith("0 / "));
    // No hint is on offer while the solution guides the player.
    EXPECT_FALSE(shows("booster_on"));
    board.playSolution(level());
    EXPECT_TRUE(shows("POPUP_WIN"));
    EXPECT_EQ(savedRecord()["hits"], tiles);
    EXPECT_EQ(savedFailures(), 1);

    // The intro popup now proposes the solution, and a reload goes back to free play.
    leaveLevel();
    enterLevel();
    EXPECT_TRUE(shows("TILE_BOOSTER_SOLUCE"));
    tap("bt_reload");
    awaitBoard();
    loseByWalls();
    awaitAndTap("POPUP_LOSE/bt_ok");
    EXPECT_TRUE(shows("POPUP_INTRO_EXTRO")) << "an owned solution is not offered again";
    // The first loss, the reload and the second loss make 3. The guided win in between adds
    // nothing.
    EXPECT_EQ(savedFailures(), 3);
}

TEST_F(OutcomesTest, ABoughtSolutionResumesOnlyOnceTheBoardIsRebuiltAndTheCurtainHasEnded)
{
    startLevel(WALL_LEVEL);
    loseByWalls();
    awaitAndTap("POPUP_LOSE/bt_ok");
    awaitAndTap("POPUP_BUY_BOOSTER/bt_buy_soluce");
    await("BOOSTER_SOLUCE");

    // A curtain that ends before the board has been rebuilt must not bring play back on the old board.
    turn([this] { board.view().dispatch(EventClient::ANIM_SOLUTION_FINISHED); });
    frames(2);
    EXPECT_TRUE(shows("BOOSTER_SOLUCE"));

    // The early event must not use up the return to play either: the board still opens and can be
    // won.
    board.waitUntilOpen();
    board.playSolution(level());
    EXPECT_TRUE(shows("POPUP_WIN"));
}

TEST_F(OutcomesTest, ReloadAndQuitEachCountOneFailureAndPopupsStopTheClock)
{
    startLevel(5);
    board.play({anyFreeTile()});
    tap("bt_reload");
    EXPECT_EQ(savedFailures(), 1);
    awaitBoard();
    EXPECT_EQ(textOf("click_counter/txt_2"), "0");

    quit();
    EXPECT_EQ(savedFailures(), 2);
    await("GRID_MAP");
    // Quitting leads straight to the map, without the result popup that follows a loss.
    EXPECT_FALSE(shows("POPUP_INTRO_EXTRO"));

    enterLevel();
    for (const auto& [button, way] :
         {std::pair{"GAME/bt_quit", "POPUP_QUIT/bt_retry"}, {"gui_options", "POPUP_SETTINGS/bt_close"}}) {
        tap(button);
        // 60 * 30 frames are half a minute at 60 frames a second, and two popups make a full one.
        // A clock that ran on under them would break the limit of 60 below.
        frames(60 * 30);
        tap(way);
    }
    board.playSolution(level());
    EXPECT_LT(savedRecord()["time"], 60);
    // Still 2, so bt_retry in the quit popup went back to the same play instead of giving it up.
    EXPECT_EQ(savedFailures(), 2);
}

} // namespace
} // namespace plumwick
