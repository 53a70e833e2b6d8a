/*
 * Tests the helps a player can call on: the hint booster, the tutorial's hint, solution mode and
 * the booster at the end of a game. Each test deals a small board, starts a help through a button
 * or a direct call to the rules, and counts frames to see when markers come and go. The markers
 * are found by their clip names among the children of the tiles.
 */
#include "BoardTest.h"
#include "runtime/display/Clip.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cells = std::vector<Cell>;

constexpr const char* HINT = "TILE_BOOSTER_HINT";
constexpr const char* POINTER = "TILE_BOOSTER_SOLUCE";
// In frames: the closing part of either marker.
constexpr int FADE = 17;

class HelpsTest : public BoardTest {
protected:
    double gauge() const { return view->gui().child("gui_booster.booster_off.mask_boost").scaleY(); }
};

TEST_F(HelpsTest, TheHintMarksEachJoinableTileOnceUnlessItsPairBeginsWithIce)
{
    // The 2s begin with ice in reading order and get no mark, while the 3s begin with a free tile
    // and both get one. The 4s and 5s block each other. Each 1 is marked once although it can join
    // more than one other.
    deal({"1 1 1 1", "2i9 2 3 3i9", "4 5 4 5"});
    tap("booster_on");
    board.tap({0, 0});
    frames(10);
    shot("hint-eagle");
    EXPECT_EQ(score().hits, 0) << "the animation covers the board from its first frame";
    EXPECT_TRUE(score().useBooster);

    board.waitUntilOpen();
    frames(140);
    shot("hint-markers");
    EXPECT_EQ(cellsShowing(HINT), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}}));
    frames(10 + FADE);
    EXPECT_THAT(cellsShowing(HINT), IsEmpty());
}

TEST_F(HelpsTest, ATutorialsHintIsFreeAndStaysUntilTheNextTap)
{
    deal({"1 1 .", ". . .", ". . ."});
    view->fakeTimeTutoHint = true;
    // Asking the rules for the free pairs is what sets off the tutorial's hint; no button is
    // tapped.
    turn([this] { rules->getTilesNotLocked(); });
    // Ordinary markers are gone 167 frames after the board opens, so 300 frames tell the two kinds
    // apart.
    frames(300);
    EXPECT_EQ(cellsShowing(HINT).size(), 2U);
    EXPECT_FALSE(score().useBooster);

    board.play({{0, 0}});
    frames(FADE);
    EXPECT_THAT(cellsShowing(HINT), IsEmpty());
}

TEST_F(HelpsTest, TheBoosterWaitsForTheBoardAndReloadsOnlyWhilePlayRuns)
{
    deal({"1 1 .", "2 2 .", ". . ."});
    board.play({{0, 0}});
    // The second tile is tapped without settling, so the pair is still on its way when the booster
    // is tapped.
    board.tap({1, 0});
    tap("booster_on");
    EXPECT_FALSE(score().useBooster);

    board.settle();
    tap("booster_on");
    // The gauge fills in 184 frames: half of them before the pause, half after it.
    frames(92);
    EXPECT_DOUBLE_EQ(gauge(), 0.5);
    turn([this] { hud->pause(); });
    frames(300);
    EXPECT_DOUBLE_EQ(gauge(), 0.5);
    turn([this] { hud->resume(); });
    frames(92);
    EXPECT_TRUE(shows("booster_on"));
    EXPECT_THAT(sounds("sfx_ig_loupe"), ElementsAre("sfx_ig_loupe_start", "sfx_ig_loupe_filled"));

    board.play({{0, 1}, {1, 1}});
    // At 30 frames a second, the 184 frames of reloading come to about six seconds.
    EXPECT_EQ(score().time, 6) << "the ten seconds of the pause do not count";
}

TEST_F(HelpsTest, ALevelWithoutABoosterShowsNone)
{
    desc.boosts.clear();
    deal({"1 1 .", ". . .", ". . ."});
    EXPECT_FALSE(shows("gui_booster"));
}

TEST_F(HelpsTest, InSolutionModeOnlyTheOfferedTileTakesTaps)
{
    // The solution numbers cells row by row, as y * 3 + x on this board: 3 is {0, 1} and 7 is {1,
    // 2}.
    deal({"1 1 .", "2i1 2 .", "3 3 ."}, {1, 0, 3, 4, 7, 6});
    turn([this] {
        rules->activeSolution(false);
        rules->playSoluce();
    });

    int taps = 0;
    for (const Cell offered : Cells{{1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}}) {
        frames(FADE);
        shot("solution-" + std::to_string(taps));
        EXPECT_THAT(cellsShowing(POINTER), ElementsAre(offered));
        for (const auto& tile : view->tiles()) {
            if (tile->cell() != offered) {
                // Were one of these taps taken, the hit count below would run ahead of `taps`.
                board.tap(tile->cell());
            }
        }
        board.play({offered});
        EXPECT_EQ(score().hits, ++taps);
    }
    EXPECT_TRUE(score().win && score().solutionActived);
}

TEST_F(HelpsTest, TheEndBoosterSetsTheBoardUpAfresh)
{
    desc.achievements = {{std::string(Constants::GAMEPLAY_DESTROY_WALL), 2}};
    const std::vector<std::string> rows{"1> 1 #", "2b9 2 .", "3i2 3 ."};
    deal(rows);
    // Leaves something of each kind to undo: a wall shot, a bomb counted down, ice partly thawed,
    // taps counted and a tile selected.
    board.play({{0, 0}, {1, 0}, {1, 1}});
    tap("booster_on");
    board.waitUntilOpen();

    turn([this] { rules->activeBoosterEndGame(); });
    frames(200);
    EXPECT_EQ(drawing(), rows);
    EXPECT_EQ(view->currentTileSelected_1, nullptr);
    EXPECT_EQ(textOf("objective_2/txt_3"), "0 / 2");
    EXPECT_EQ(textOf("click_counter/txt_2"), "0");
}

TEST_F(HelpsTest, AHintOnItsWayIsDroppedWithTheBoardItWasFoundOn)
{
    deal({"1 1 .", ". . .", ". . ."}, {0, 1});
    tap("booster_on");
    // Comes while the hint is still under way, before its markers are up.
    turn([this] { rules->activeBoosterEndGame(); });
    frames(30);
    EXPECT_THAT(cellsShowing(HINT), IsEmpty());
    EXPECT_TRUE(board.takesTaps());
}

} // namespace
} // namespace plumwick
