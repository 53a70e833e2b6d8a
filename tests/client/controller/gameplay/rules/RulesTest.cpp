/*
 * Checks the rules of the board on grids drawn as rows of text, in which a dot is a free cell and
 * anything else blocks. The path search is compared with a slow exhaustive search on random
 * boards. Small boards drawn by hand then fix its preferences, the listing of joinable pairs, the
 * target of a cannon and which of two cannons fires first.
 */
#include "client/controller/gameplay/rules/Cannon.h"
#include "client/controller/gameplay/rules/JoinablePairs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace plumwick {
namespace {

using Rows = std::vector<std::string>;
using Points = std::vector<Cell>;
using enum CannonDirection;

// Asking about a cell outside the grid throws.
auto gridOf(const Rows& rows)
{
    // The grid refers to the rows, so they must outlive it. The width is that of the first row, so
    // there must be one and all must be equally long. The throwing comes from at(), for which a
    // negative coordinate becomes a huge index.
    return CellGrid{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                    [&rows](Cell cell) { return rows.at(cell.y).at(cell.x) != '.'; }};
}

// No path becomes an empty list, which is also what the exhaustive search gives, so the two
// compare directly.
Points pathOn(const Rows& rows, Cell first, Cell second)
{
    const auto path = findPairPath(gridOf(rows), first, second);
    return path ? Points(path->begin(), path->end()) : Points{};
}

// Walks cell by cell in every possible way, and collects each route to `goal` with at most two turns.
void walk(const Rows& rows, const Points& route, std::optional<bool> cameVertically, Cell goal,
          std::vector<Points>& found)
{
    const auto grid = gridOf(rows);
    for (const CannonDirection direction : {Up, Right, Down, Left}) {
        const bool vertical = direction == Up || direction == Down;
        // Leaves out going straight on, which the loop below has already covered, and turning
        // back. At the start there is no value, which equals neither true nor false, so all four
        // directions are tried.
        if (cameVertically == vertical)
            continue;
        for (Cell cell = nextCell(route.back(), direction); grid.contains(cell);
             cell = nextCell(cell, direction)) {
            Points longer = route;
            longer.push_back(cell);
            // The goal is a blocked cell itself, so it has to be recognised before the check that
            // ends the line.
            if (cell == goal)
                found.push_back(longer);
            if (grid.isBlocked(cell))
                break;
            // A route with two turns has four points: start, two corners and goal. One that
            // already has four may not grow.
            if (longer.size() < 4)
                walk(rows, longer, vertical, goal, found);
        }
    }
}

Points bruteForcePath(const Rows& rows, Cell first, Cell second)
{
    std::vector<Points> found;
    walk(rows, {first}, std::nullopt, second, found);
    // Fewest points first, then a start along the first tile's column, as false sorts before true,
    // then the smallest row and column of the second point. Whole routes are compared, so this
    // order must match the choice of findPairPath.
    const auto rank = [&](const Points& route) {
        return std::tuple(route.size(), route[1].x != first.x, route[1].y, route[1].x);
    };
    return found.empty() ? Points{} : std::ranges::min(found, {}, rank);
}

TEST(PairPath, AgreesWithABruteForceSearchOnRandomBoards)
{
    // The standard fixes the sequence of this generator, so with the same seed and a plain
    // remainder the boards stay the same from run to run.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::array<int, 5> seenBySize{};

    for (int board = 0; board < 8000; ++board) {
        const int width = 3 + below(5);
        const int height = 3 + below(8);
        const int density = 10 + below(50);
        Rows rows(height, std::string(width, '.'));
        for (std::string& row : rows)
            std::ranges::generate(row, [&] { return below(100) < density ? '#' : '.'; });
        const Cell first{below(width), below(height)};
        const Cell second{below(width), below(height)};
        if (first == second)
            continue;
        // Set after the filling, so that both ends are blocked cells whatever was drawn there.
        rows[first.y][first.x] = rows[second.y][second.x] = '1';

        const Points expected = bruteForcePath(rows, first, second);
        ASSERT_EQ(pathOn(rows, first, second), expected) << testing::PrintToString(rows);
        ++seenBySize[expected.size()];
    }
    // Makes sure that the comparison has met every outcome often enough: no path, a straight line,
    // one turn and two turns.
    for (const int size : {0, 2, 3, 4})
        EXPECT_GT(seenBySize[size], 500) << "paths of " << size << " points";
}

TEST(PairPath, StaysInsideTheGridAndPrefersTheFirstTilesColumn)
{
    // The 1s could only be joined by going round above the top row, which lies outside the grid.
    EXPECT_EQ(pathOn({"1221", "3443"}, {0, 0}, {3, 0}), Points{});
    // Both corners are free, and the one below the first tile wins.
    EXPECT_EQ(pathOn({"1.", ".1"}, {0, 0}, {1, 1}), (Points{{0, 0}, {0, 1}, {1, 1}}));
    // Rows 0, 1 and 3 could all carry the detour. The smallest row number wins, although row 1 is
    // nearer.
    EXPECT_EQ(pathOn({"...", "...", "1#1", "..."}, {2, 2}, {0, 2}), (Points{{2, 2}, {2, 0}, {0, 0}, {0, 2}}));
}

TEST(JoinablePairs, OneFrozenTileKeepsABoardOpenButTwoLockIt)
{
    const Rows rows{"1.1", "2#2"};
    // The 2s are cut off from each other by the block and the edge, so all depends on the 1s: with
    // one frozen they can still be joined, with both they cannot.
    std::vector<FaceTile> tiles{{{0, 0}, 1, true}, {{2, 0}, 1}, {{0, 1}, 2}, {{2, 1}, 2}};
    EXPECT_TRUE(hasJoinablePair(gridOf(rows), tiles));
    tiles[1].frozen = true;
    EXPECT_FALSE(hasJoinablePair(gridOf(rows), tiles));
}

TEST(JoinablePairs, ComeInReadingOrder)
{
    const Rows rows{"1.1", "212"};
    const std::vector<FaceTile> tiles{{{0, 0}, 1}, {{2, 0}, 1}, {{0, 1}, 2}, {{1, 1}, 1}, {{2, 1}, 2}};
    Points seen;
    forEachJoinablePair(gridOf(rows), tiles, [&](const FaceTile& first, const FaceTile& second) {
        seen.insert(seen.end(), {first.cell, second.cell});
    });
    // Two cells make one pair here. The pairs follow the order of the tile list and each comes
    // once; the 2s are missing because the tile between them and the edge leave no way.
    EXPECT_EQ(seen, (Points{{0, 0}, {2, 0}, {0, 0}, {1, 1}, {2, 0}, {1, 1}}));
}

TEST(Cannon, HitsTheFirstStandingTileInItsLine)
{
    const Rows rows{".....", "1.2.#", "..3..", "..#.."};
    const auto grid = gridOf(rows);
    // The cannon's own cell is blocked too, so the search has to begin at the next one. To the
    // right it passes the free cell at 3 and hits the block at 4.
    EXPECT_EQ(findShotTarget(grid, {{2, 1}, Right}), (Cell{4, 1}));
    EXPECT_EQ(findShotTarget(grid, {{2, 1}, Left}), (Cell{0, 1}));
    EXPECT_EQ(findShotTarget(grid, {{2, 1}, Down}), (Cell{2, 2}));
    EXPECT_EQ(findShotTarget(grid, {{2, 1}, Up}), std::nullopt);
    EXPECT_EQ(findShotTarget(grid, {{0, 1}, Left}), std::nullopt);
}

TEST(Cannon, TheFrontOneOfTwoAimedAlongTheirLineFiresFirst)
{
    // For each direction, a cell that a cannon in the centre has in front of it. The further cell
    // {4, 0} used below lies in none of these lines.
    const Cell centre{2, 2};
    const std::vector<std::pair<Cell, CannonDirection>> ahead{
        {{2, 0}, Up}, {{5, 2}, Right}, {{2, 3}, Down}, {{0, 2}, Left}};
    for (const Cell other : {Cell{2, 0}, Cell{5, 2}, Cell{2, 3}, Cell{0, 2}, Cell{4, 0}}) {
        for (const CannonDirection first : {Up, Right, Down, Left}) {
            for (const CannonDirection second : {Up, Right, Down, Left}) {
                // The tapping order is reversed only when both aim the same way and the second
                // stands in front. With both aimed Up that is so for {2, 0}, but not for {2, 3},
                // which is behind.
                const bool overtaken = first == second && std::ranges::count(ahead, std::pair(other, first));
                EXPECT_EQ(firstTappedFiresFirst({centre, first}, {other, second}), !overtaken);
            }
        }
    }
}

} // namespace
} // namespace plumwick
