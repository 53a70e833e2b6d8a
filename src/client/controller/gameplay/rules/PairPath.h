// The search for the path that joins two standing tiles: at most three straight segments through free
// cells, never outside the grid. Where several paths exist the choice is fixed, because the player sees
// the path drawn: fewest turns first, then the first tile's column before its row.
#pragma once

#include "client/controller/gameplay/rules/CellGrid.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plumwick {

// The first tile, the turn points in order, the second tile.
struct PairPath {
    std::array<Cell, 4> points;
    int size = 0;

    int turns() const { return size - 2; }
    auto begin() const { return points.begin(); }
    auto end() const { return points.begin() + size; }
};

// Whether two cells share a column or a row with only free cells between them. The ends are not tested.
template <typename IsBlocked>
bool isStraightClear(const CellGrid<IsBlocked>& grid, Cell a, Cell b)
{
    if (a.x == b.x) {
        for (int y = std::min(a.y, b.y) + 1; y < std::max(a.y, b.y); ++y) {
            if (grid.isBlocked(Cell{a.x, y}))
                return false;
        }
        return true;
    }
    if (a.y != b.y)
        return false;
    for (int x = std::min(a.x, b.x) + 1; x < std::max(a.x, b.x); ++x) {
        if (grid.isBlocked(Cell{x, a.y}))
            return false;
    }
    return true;
}

// The free corner of a path with one turn. The corner in a's column is preferred.
template <typename IsBlocked>
std::optional<Cell> findCorner(const CellGrid<IsBlocked>& grid, Cell a, Cell b)
{
    for (const Cell corner : {Cell{a.x, b.y}, Cell{b.x, a.y}}) {
        if (!grid.isBlocked(corner) && isStraightClear(grid, a, corner) && isStraightClear(grid, b, corner))
            return corner;
    }
    return std::nullopt;
}

// The turn points of a path with two turns. The first of them is sought in a's column from the top down,
// then in a's row from left to right.
template <typename IsBlocked>
std::optional<std::array<Cell, 2>> findTwoTurns(const CellGrid<IsBlocked>& grid, Cell a, Cell b)
{
    const auto isOpen = [&](Cell cell) {
        return cell == a || (grid.contains(cell) && !grid.isBlocked(cell));
    };

    for (const Cell step : {Cell{0, 1}, Cell{1, 0}}) {
        // Only the unbroken run of free cells around `a` can be reached, so the scan starts at its far end.
        Cell turn = a;
        while (isOpen({turn.x - step.x, turn.y - step.y}))
            turn = {turn.x - step.x, turn.y - step.y};

        for (; isOpen(turn); turn = {turn.x + step.x, turn.y + step.y}) {
            if (turn == a)
                continue;
            if (const auto corner = findCorner(grid, b, turn))
                return std::array{turn, *corner};
        }
    }
    return std::nullopt;
}

// Both cells must hold standing tiles. Faces and ice are the caller's concern.
template <typename IsBlocked>
std::optional<PairPath> findPairPath(const CellGrid<IsBlocked>& grid, Cell first, Cell second)
{
    if (isStraightClear(grid, first, second))
        return PairPath{{first, second}, 2};
    if (const auto corner = findCorner(grid, first, second))
        return PairPath{{first, *corner, second}, 3};
    if (const auto turns = findTwoTurns(grid, first, second))
        return PairPath{{first, (*turns)[0], (*turns)[1], second}, 4};
    return std::nullopt;
}

} // namespace plumwick
