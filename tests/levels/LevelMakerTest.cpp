// The level maker's model of a play must match the game tap for tap, or its solutions would not win.
#include "levels/Generator.h"
#include "levels/Grader.h"
#include "levels/Play.h"
#include "levels/Solver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace plumwick::levels {
namespace {

using enum CannonDirection;

// Puts the header line in front, so a test writes only settings and rows. Faulty text throws from
// here, which the last test relies on.
Design designOf(const std::string& settings, const std::string& rows)
{
    std::istringstream text("level 1 \"Test\" " + settings + "\n" + rows);
    return readDesigns(text).at(0);
}

// Digits are faces, # is a wall and a dot is empty. The specials then replace tiles by index,
// counted along the rows from the top left: on a board 3 wide, 6 is the first cell of the third
// row.
Level levelOf(const std::string& rows, std::initializer_list<std::pair<int, Tile>> specials = {})
{
    Level level = designOf("", rows).layout;
    for (const auto& [index, tile] : specials)
        level.tiles.at(index) = tile;
    return level;
}

Tile withCounter(Kind kind, int face, int counter)
{
    return {.kind = kind, .face = face, .counter = counter};
}

TEST(Play, ABombIsSafeUpToTheTapThatJoinsIt)
{
    // The bomb goes with the fourth tap, so a counter of 4 just lasts and 3 does not. One wait
    // costs two taps, which moves the limit to 6.
    const auto wins = [](int counter, int waits) {
        const Level level = levelOf("1.1\n...\n2.2", {{6, withCounter(Kind::Bomb, 2, counter)}});
        Play play(level);
        for (int wait = 0; wait < waits; ++wait)
            play.wait();
        play.join({0, 2});
        play.join({6, 8});
        return play.isWon();
    };
    EXPECT_TRUE(wins(4, 0));
    EXPECT_FALSE(wins(3, 0));
    EXPECT_TRUE(wins(6, 1));
    EXPECT_FALSE(wins(5, 1)) << "idle taps burn the fuse too";
}

TEST(Play, IceThawsByAnyTapAndTwoFrozenTilesLockTheBoard)
{
    Level level = levelOf("1.1\n...\n...", {{0, withCounter(Kind::Ice, 1, 3)}});
    Play play(level);
    // The only partner is frozen, so there is no move yet, but the board is not locked since
    // waiting still helps.
    EXPECT_TRUE(play.moves().empty());
    EXPECT_FALSE(play.isLocked());
    play.wait();
    // The wait has brought the counter from 3 to 1. Tapping the frozen tile first fails; tapping
    // the other first uses up the last count in time for the second tap.
    EXPECT_FALSE(play.canJoin({0, 2}));
    EXPECT_TRUE(play.canJoin({2, 0})) << "the first tap thaws the second tile";
    EXPECT_EQ(randomWinShare(level, 10), 1);

    // Now both tiles are frozen and no free tile is left to tap, so the ice cannot thaw.
    level.tiles[2] = level.tiles[0];
    EXPECT_TRUE(Play(level).isLocked());
    EXPECT_EQ(randomWinShare(level, 10), 0);
}

TEST(Play, ShotsFollowTheOrderOfTheGame)
{
    const auto wallsDown = [](const Level& level, Move move) {
        return replay(level, {move})->wallsDestroyed();
    };
    const Tile right{Kind::Cannon, 1, Right};
    const Tile left{Kind::Cannon, 1, Left};

    EXPECT_EQ(wallsDown(levelOf("11#\n...\n...", {{0, right}}), {0, 1}), 1) << "the partner leaves first";
    EXPECT_EQ(wallsDown(levelOf("12#\n12.\n...", {{0, right}}), {0, 3}), 0) << "a tile stops the shot";
    EXPECT_EQ(wallsDown(levelOf("11##\n....\n....", {{0, right}, {1, right}}), {0, 1}), 2)
        << "front one first";

    // Each cannon stands in the other's line, and only the left-firing one has a wall ahead.
    // Tapped second it brings the wall down, tapped first it does not, so the order of the taps
    // decides.
    const Level facing = levelOf("#11.\n....\n....", {{1, right}, {2, left}});
    EXPECT_EQ(wallsDown(facing, {1, 2}), 1);
    EXPECT_EQ(wallsDown(facing, {2, 1}), 0);
}

TEST(Solver, BacksOutOfATrapThatTheGraderMeasures)
{
    // Three pairs can be joined. The top one, which the solver tries first, strands the other two tiles.
    const Level level = levelOf("11.\n1#.\n##.\n#1.");
    Level trapped = level;
    const auto solution = solve(level);
    ASSERT_TRUE(solution);
    EXPECT_TRUE(replay(level, *solution)->isWon());
    // Two of the three first joins lead to a win. Over 3000 plays the share strays by about 0.009,
    // so 0.03 leaves ample room.
    EXPECT_NEAR(randomWinShare(level, 3000), 2.0 / 3, 0.03);
    EXPECT_EQ(carefulWinShare(level, 20), 1);

    // Index 5 is the right end of the second row, the gap by which the bottom tile is reached.
    // With a wall there it has no partner.
    trapped.tiles[5] = {Kind::Wall};
    EXPECT_FALSE(solve(trapped));
}

TEST(Design, RefusesWhatCannotBecomeALevel)
{
    const std::vector<std::pair<std::string, std::string>> faulty{
        {"faces 1", "ooo\n...\n..."},         // an odd tile
        {"faces 1", "oo.\n..\n..."},          // a short row
        {"faces 1", "oo?\n...\n..."},         // an unknown mark
        {"faces 1", "oo.\n..."},              // too low
        {"faces 2", "oo.\n...\n..."},         // more faces than pairs
        {"faces 1 walls 1", "oo#\n...\n..."}, // no cannon
        {"faces 1 walls 1", "B>#\n...\n..."}, // two objectives
        {"faces 1 luck 2", "oo.\n...\n..."},  // an unknown setting
        {"", "1o.\n...\n..."},                // half drawn
    };
    for (const auto& [settings, rows] : faulty)
        EXPECT_THROW(designOf(settings, rows), std::runtime_error) << settings << '\n' << rows;
    // The drawing itself is in order, but a column of walls parts the only two tiles, so no deal
    // can be won.
    EXPECT_THROW(generate(designOf("faces 1", "o#o\n.#.\n.#.")), std::runtime_error);
}

} // namespace
} // namespace plumwick::levels
