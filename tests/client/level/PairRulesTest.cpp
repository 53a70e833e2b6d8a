/*
 * Tests how pairs are joined or refused, how a game ends, and how the board and the HUD are laid
 * out. Most tests deal a drawn board, tap cells, then compare the drawing, score, sounds and
 * texts; the stored levels go through the loader and `start` instead. `play` is used where the
 * board should come to rest after the taps, and a bare `tap` where the test looks into the middle
 * of a move. `endings` shows that a game ends once and not twice.
 */
#include "BoardTest.h"
#include "client/controller/level/LevelLoader.h"
#include "framework/text/Translate.h"
#include "runtime/display/TextField.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Rows = std::vector<std::string>;

using PairRulesTest = BoardTest;

TEST_F(PairRulesTest, EveryStoredSolutionWinsWithinItsTapLimit)
{
    for (int story = 1; story <= 90; ++story) {
        SCOPED_TRACE(story);
        desc = level(story);
        // Filled with copies of what the loader hands over, so that the board can be started after
        // the callback has returned.
        std::optional<std::pair<CLevelData, CSolutionData>> files;
        const LevelLoader loader(desc, {this, [&](const CLevelData& grid, const CSolutionData& solution) {
                                            files.emplace(grid, solution);
                                        }});
        ASSERT_TRUE(waitUntil([&] { return files.has_value(); }));
        start(files->first, files->second);
        shot("level-" + std::to_string(story));

        board.playSolution(desc);
        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(score().win);
        EXPECT_LE(score().hits, desc.tapLimit().value());
    }
}

TEST_F(PairRulesTest, APathWithTwoTurnsIsDrawnSegmentBySegmentBeforeThePairGoes)
{
    // The 2s block the direct way and the row below, so the path runs down column 0, along the
    // bottom row and up column 2. Each of the three segments covers 3 cells, which is why the last
    // one is `FX_SCRATCH_3` and why three scratches sound.
    deal({"1 2 1 .", ". 2 . .", ". . . ."});
    board.play({{0, 0}});
    board.tap({2, 0});
    frames(12);
    shot("path");
    EXPECT_THAT(sounds("sfx_ig_"),
                ElementsAre("sfx_ig_scratch_01", "sfx_ig_scratch_02", "sfx_ig_scratch_03"));
    EXPECT_EQ(find("FX_SCRATCH_3")->rotation(), 0) << "the last segment climbs back to the top row";

    board.tap({1, 0});
    EXPECT_EQ(score().hits, 2) << "no tap is taken during a move";
    board.settle();
    EXPECT_EQ(drawing(), (Rows{". 2 . .", ". 2 . .", ". . . ."}));
    // The scratches were already fetched above, so only the sound made since then is left.
    EXPECT_THAT(sounds("sfx_ig_"), ElementsAre("sfx_ig_pair_ok"));
    EXPECT_FALSE(shows("FX_SCRATCH_3"));
}

TEST_F(PairRulesTest, ARefusedPairSaysWhyAndCostsOnlyItsTaps)
{
    // The 1s are cut off from each other by the 2s between them and the 3s below, so they match in
    // face but have no path. The bomb starts high enough to survive the four taps, and shows that
    // refused taps count too: 20 goes down to 16.
    deal({"1 2 2 1", "3b20 4 4 3", "# # # #"});
    const Rect place = find("game_board")->stageBounds();

    board.play({{0, 0}, {1, 0}});
    EXPECT_EQ(textOf("FX_IMPOSSIBLE/txt"), translate("IG_MATCHING_KO_DIFFERENT"));
    board.play({{0, 0}});
    EXPECT_FALSE(shows("FX_IMPOSSIBLE")) << "the next tap takes the message away";
    board.play({{3, 0}});
    EXPECT_EQ(textOf("FX_IMPOSSIBLE/txt"), translate("IG_MATCHING_KO_TURNS")) << "no path leaves the grid";
    shot("refused");

    EXPECT_EQ(drawing(), (Rows{"1 2 2 1", "3b16 4 4 3", "# # # #"}));
    EXPECT_THAT(cellsShowing("TILE_SELECT"), IsEmpty());
    EXPECT_EQ(textOf("click_counter/txt_2"), "4");
    EXPECT_EQ(find("game_board")->stageBounds(), place);
    // Without a further tap the message leaves by itself.
    EXPECT_TRUE(waitUntil([&] { return !shows("FX_IMPOSSIBLE"); }, 50));
}

TEST_F(PairRulesTest, EachWayToEndWritesItsRecordOnce)
{
    struct Case {
        const char* name;
        Rows rows;
        // Also decides the wall count expected at the end: both boards that ask for walls have one
        // cannon, with one wall in its line.
        int wallsAsked;
        std::vector<Cell> taps;
        bool win;
        bool gameLocked;
        bool bombExplosed;
    };
    // A single leftover tile does not spoil a win, but a pair that cannot be joined locks the
    // game. In "enough walls" the cannon at {1, 0} takes the wall beside it and the one at {2, 2}
    // is out of its line, so asking for 1 wins and asking for 2 loses. A bomb of 2 goes off at the
    // second tap, even when that tap joins another pair, unless the bomb is itself in the pair
    // being joined.
    const std::vector<Case> cases{
        {"cleared", {"1 1 .", ". . .", ". . ."}, 0, {{0, 0}, {1, 0}}, true, false, false},
        {"an odd tile is left", {"1 1 2", ". . .", ". . ."}, 0, {{0, 0}, {1, 0}}, true, false, false},
        {"locked", {"1 1 .", "# # #", "2 # 2"}, 0, {{0, 0}, {1, 0}}, false, true, false},
        {"only ice is left", {"1 1 .", "2i9 2i9 .", ". . ."}, 0, {{0, 0}, {1, 0}}, false, true, false},
        {"enough walls", {"1 1> #", ". . .", ". . #"}, 1, {{0, 0}, {1, 0}}, true, false, false},
        {"too few walls", {"1 1> #", ". . .", ". . #"}, 2, {{0, 0}, {1, 0}}, false, false, false},
        {"bomb at a deselection", {"1 1 .", "2b2 2 .", ". . ."}, 0, {{0, 0}, {0, 0}}, false, false, true},
        {"bomb at a joined pair", {"1 1 .", "2b2 2 .", "3 3 ."}, 0, {{0, 0}, {1, 0}}, false, false, true},
        {"bomb joined just in time", {"1b2 1 .", ". . .", ". . ."}, 0, {{0, 0}, {1, 0}}, true, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        desc.achievements = {
            {std::string(Constants::GAMEPLAY_DESTROY_WALL), static_cast<double>(each.wallsAsked)}};
        deal(each.rows);
        board.play(each.taps);
        // Long enough for the delayed ending after an explosion, and for a second ending to show
        // itself if there were one.
        frames(60);

        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(view->locked);
        EXPECT_EQ(score().win, each.win);
        EXPECT_EQ(score().gameLocked, each.gameLocked);
        EXPECT_EQ(score().bombExplosed, each.bombExplosed);
        EXPECT_EQ(score().nbWallDestroyed, each.wallsAsked > 0 ? 1 : 0);
    }
}

TEST_F(PairRulesTest, TheConsoleForcesAnOutcomeAtTheNextLockTest)
{
    deal({"1 1 .", "2 2 .", ". . ."});
    // These switches are static and outlast the board, so `WIN` is put back before `LOSE` is
    // tried. One tap is enough to end either game, though both boards still have pairs.
    Constants::WIN = true;
    Constants::WIN_BADGE_HITS = true;
    board.tap({0, 0});
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(score().win && score().useBooster);
    EXPECT_EQ(score().hits, desc.tapLimit());

    deal({"1 1 .", "2 2 .", ". . ."});
    Constants::WIN = false;
    Constants::LOSE = true;
    Constants::LOSE_OBJ_OTHER = true;
    board.tap({0, 0});
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(!score().win && !score().gameLocked && score().bombExplosed);
}

TEST_F(PairRulesTest, EveryGridSizeIsCentredBetweenTheRowsOfTheHud)
{
    for (int width = CLevelData::MIN_WIDTH; width <= CLevelData::MAX_WIDTH; ++width) {
        for (int height = CLevelData::MIN_HEIGHT; height <= CLevelData::MAX_HEIGHT; ++height) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            // An empty grid will do, since only the size matters. The border is 60 wider than the
            // grid at every size, and the grid's centre stays put.
            start({.width = width, .height = height}, {});
            const Rect grid = find("tiles_container")->stageBounds();
            const Rect border = find("board_container")->stageBounds();
            EXPECT_NEAR(grid.centre().x, 337.5, 0.01);
            EXPECT_NEAR(grid.width, border.width - 60, 0.01);
            EXPECT_GE(grid.width / width, 64) << "a tile is a touch target";
            EXPECT_GE(border.y, 80);
            EXPECT_LE(border.bottom(), 824);
        }
    }
}

TEST_F(PairRulesTest, TheTextsOfTheHudFitInEveryLanguage)
{
    // Besides fitting, a text may hold no underscore, which would betray a bare key such as
    // `IG_MATCHING_KO_TURNS`, and no doubled space.
    const auto expectFits = [this](const char* path) {
        const auto& field = dynamic_cast<const TextField&>(*find(path));
        EXPECT_TRUE(field.fits()) << field.text();
        EXPECT_THAT(field.text(), ::testing::Not(::testing::ContainsRegex("_|  ")));
    };
    for (const std::string language : {"de", "en", "es", "fr", "it"}) {
        speak(language);
        // Set after `speak`, which puts the default objective back.
        desc.achievements = {{std::string(Constants::GAMEPLAY_DESTROY_WALL), 10}};
        deal({"1 2 2 1", "# # # #", "# # # #"});
        // Equal faces without a path bring up one refusal; the different faces tapped further down
        // bring up the other, so both texts are measured in each language.
        board.play({{0, 0}, {3, 0}});
        shot("hud-walls-" + language);
        for (const char* path : {"objective_1/txt_1", "objective_2/txt_2", "objective_2/txt_3",
                                 "click_counter/txt_1", "FX_IMPOSSIBLE/txt"}) {
            expectFits(path);
        }

        desc.achievements = {{std::string(Constants::GAMEPLAY_BOMBES)}};
        deal({"1 2 2 1", "# # # #", "# # # #"});
        board.play({{0, 0}, {1, 0}});
        shot("hud-bombs-" + language);
        expectFits("objective_2/txt_4");
        expectFits("FX_IMPOSSIBLE/txt");
    }
}

} // namespace
} // namespace plumwick
