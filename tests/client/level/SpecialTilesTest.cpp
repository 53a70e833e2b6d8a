/*
 * Tests cannons, bombs and ice, and the zoom and shake of a tile. The boards are drawn so that one
 * rule decides the outcome, and usually keep a spare pair or tile so that play does not end too
 * early. Several tests stop at chosen frames inside an animation, because the rules act at set
 * moments of the clips: a wall falls and the board opens before the effect is over.
 */
#include "BoardTest.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using Rows = std::vector<std::string>;

class SpecialTilesTest : public BoardTest {
protected:
    // The cast to a reference throws when the name finds something other than a text field.
    const TextField& counterOf(const std::string& tile) const
    {
        return dynamic_cast<const TextField&>(*find(tile + "/txt"));
    }
    // The alarm is recognised by the frame at which the tile's lower clip stands.
    bool showsAlarm(const std::string& tile) const
    {
        return dynamic_cast<const Clip&>(*find(tile + "/bottom")).frame() == 9;
    }
};

TEST_F(SpecialTilesTest, AShotHitsTheFirstStandingTileOfItsLine)
{
    struct Case {
        const char* name;
        Rows before;
        std::vector<Cell> taps;
        Rows after;
    };
    // In "through the partner" the joined tile no longer stands in the way, so the shot from {2,
    // 0} reaches {0, 0}. In "the front one first" the cannon at {2, 0} takes the wall next to it,
    // which clears the line for the one behind to take {0, 0}. "Face to face" brings down the left
    // wall only. In "counters drop once" two shots are fired, yet the bomb loses just its two
    // taps, from 8 to 6.
    const std::vector<Case> cases{
        {"only the first wall",
         {"1> . # #", "1 . . .", "9 9 . ."},
         {{0, 0}, {0, 1}},
         {". . . #", ". . . .", "9 9 . ."}},
        {"a tile shields the wall",
         {"1> 9 # .", "1 9 . .", ". . . ."},
         {{0, 1}, {0, 0}},
         {". 9 # .", ". 9 . .", ". . . ."}},
        {"through the partner",
         {"# 1 1< .", ". . . .", "9 9 . ."},
         {{2, 0}, {1, 0}},
         {". . . .", ". . . .", "9 9 . ."}},
        {"off the board",
         {"1^ 1v # .", ". . . .", "9 . 9 ."},
         {{0, 0}, {1, 0}},
         {". . # .", ". . . .", "9 . 9 ."}},
        {"the front one first",
         {"# # 1< 1<", ". . . .", "9 9 . ."},
         {{3, 0}, {2, 0}},
         {". . . .", ". . . .", "9 9 . ."}},
        {"face to face",
         {"# 1> 1< #", ". . . .", "9 9 . ."},
         {{1, 0}, {2, 0}},
         {". . . #", ". . . .", "9 9 . ."}},
        {"counters drop once",
         {"1> . . #", "1> . . #", "9b8 9 . ."},
         {{0, 0}, {0, 1}},
         {". . . .", ". . . .", "9b6 9 . ."}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        deal(each.before);
        board.play(each.taps);
        EXPECT_EQ(drawing(), each.after);
        // The spare 9s can still be joined, so the board has to be open again after the shots.
        EXPECT_TRUE(board.takesTaps());
    }
}

TEST_F(SpecialTilesTest, AWallIsCountedWhenTheShotStartsAndFallsWhenItLands)
{
    desc.achievements = {{std::string(Constants::GAMEPLAY_DESTROY_WALL), 3}};
    deal({"1> . . . #", "1 2^ 3v 4< #", "# 2 3 4 #"});
    const Rect place = find("tile_1_2")->stageBounds();
    EXPECT_EQ(textOf("objective_2/txt_3"), "0 / 3");

    board.play({{0, 0}});
    board.tap({0, 1});
    // From {0, 0} to the wall at {4, 0} the beam spans five cells, hence this clip.
    ASSERT_TRUE(waitFor("FX_RAINBOW_CANNON_5"));
    EXPECT_EQ(textOf("objective_2/txt_3"), "1 / 3");
    // The clip brings the wall down at its frame 20: after 17 frames it still stands, after 24 it
    // is gone, with the board locked until the clip ends.
    frames(17);
    shot("shot-flying");
    EXPECT_FALSE(board.tile({4, 0}).isDeleted);
    frames(7);
    shot("shot-landed");
    EXPECT_TRUE(board.tile({4, 0}).isDeleted && view->locked);

    board.settle();
    frames(5);
    EXPECT_THAT(sounds("sfx_ig_"), ElementsAre("sfx_ig_scratch_01", "sfx_ig_rainbow",
                                               MatchesRegex("sfx_ig_wall_explose_[123]")));
    EXPECT_FALSE(shows("tile_4_0/TILE_WALL") || shows("FX_EXPLOSION_SMOKE") || shows("FX_RAINBOW_CANNON_5"));
    EXPECT_EQ(find("tile_1_2")->stageBounds(), place);
}

TEST_F(SpecialTilesTest, ABombCountsEveryTapAndLosesThePlayASecondAfterItsExplosion)
{
    desc.achievements = {{std::string(Constants::GAMEPLAY_BOMBES)}};
    // The bomb of 4 decides the game at the fourth tap. The 7 is at 6 after one tap, without
    // alarm, and at 4 after three, with it. The 10 loses a digit at the first tap and is then set
    // larger.
    deal({"1 1 2b10", "2 3b7 3b4", "4i12 4 ."});
    shot("counters");
    EXPECT_EQ(counterOf("tile_2_0").format().size, 36);
    EXPECT_TRUE(showsAlarm("tile_2_1"));

    board.play({{0, 0}});
    EXPECT_EQ(counterOf("tile_2_0").text(), "9");
    EXPECT_EQ(counterOf("tile_2_0").format().size, 50);
    EXPECT_EQ(counterOf("tile_2_0").y(), -46);
    EXPECT_FALSE(showsAlarm("tile_1_1"));
    board.play({{0, 0}, {0, 0}});
    EXPECT_TRUE(showsAlarm("tile_1_1"));
    EXPECT_EQ(counterOf("tile_0_2").y(), -39);

    board.tap({0, 0});
    frames(10);
    shot("explosion");
    EXPECT_FALSE(shows("tile_2_1/top"));
    // A tap during the explosion is not counted, so the hits stay at 4.
    board.tap({1, 0});
    frames(19);
    EXPECT_EQ(score().hits, 4);
    EXPECT_EQ(endings, 0);
    // The ending comes on the 30th frame after the fatal tap: 10, 19 and this one.
    frames(1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(shows("FX_EXPLOSION"));
}

TEST_F(SpecialTilesTest, IceTakesNoTapUntilItHasThawed)
{
    deal({"1i3 . 1", ". # .", ". . ."});
    // Neither the frozen tile nor the wall takes a tap, so the ice does not count down either.
    board.play({{0, 0}, {1, 1}});
    EXPECT_EQ(score().hits, 0);

    board.play({{2, 0}, {2, 0}});
    EXPECT_EQ(endings, 0) << "a frozen tile and a free one still make a pair";
    // The third counted tap brings the ice to zero and leaves {2, 0} selected, which lets the tap
    // on {0, 0} below complete the pair.
    board.tap({2, 0});
    frames(10);
    shot("thaw");
    frames(19);
    EXPECT_TRUE(view->locked);
    // The board opens at frame 30 while the ice clip runs to 35, so the tile takes a tap five
    // frames before it shows the hand cursor.
    frames(1);
    EXPECT_FALSE(view->locked);
    EXPECT_FALSE(board.tile({0, 0}).handCursor()) << "it looks tappable only once its ice has gone";

    board.tap({0, 0});
    frames(5);
    EXPECT_FALSE(shows("TILE_FROZEN_TOP"));
    EXPECT_TRUE(board.tile({0, 0}).handCursor());
    board.settle();
    EXPECT_TRUE(score().win);
}

TEST_F(SpecialTilesTest, ATileThatZoomsOrShakesComesBackToItsPlace)
{
    deal({"1 1 .", ". . .", ". . ."});
    CTileView& tile = board.tile({0, 0});
    const DisplayObject& picture = *find("tile_0_0/TILE_PROPS_1");
    const Rect place = picture.stageBounds();

    turn([&] { view->onRollOverTile(tile); });
    frames(8);
    EXPECT_NEAR(picture.stageBounds().width, place.width * 1.2, 0.01);
    turn([&] { view->onRollOutTile(tile); });
    frames(8);

    // Called with false, the tile is still off its place after 20 frames; the default call brings
    // it back within 6.
    turn([&] { tile.shakeTile(false); });
    frames(20);
    EXPECT_NE(picture.stageBounds(), place);
    turn([&] { tile.shakeTile(); });
    frames(6);
    EXPECT_EQ(picture.stageBounds(), place);
}

} // namespace
} // namespace plumwick
