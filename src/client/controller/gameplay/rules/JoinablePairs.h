// The scan of a board for pairs that can be joined now, behind the lock test and the hint. It takes the
// standing face tiles (no walls) in reading order, and tries each with every later tile of its face.
#pragma once

#include "client/controller/gameplay/rules/PairPath.h"

#include <cstddef>
#include <span>

namespace plumwick {

struct FaceTile {
    Cell cell;
    int face = 0;
    bool frozen = false;
};

// One frozen tile does not rule a pair out, since tapping the other brings its thaw nearer. Two do.
template <typename IsBlocked>
bool isJoinable(const CellGrid<IsBlocked>& grid, const FaceTile& first, const FaceTile& second)
{
    return first.face == second.face && !(first.frozen && second.frozen) &&
           findPairPath(grid, first.cell, second.cell).has_value();
}

// Offers the joinable pairs to `accept(first, second)` until it answers true, and tells whether it did.
template <typename IsBlocked, typename Accept>
bool findJoinablePair(const CellGrid<IsBlocked>& grid, std::span<const FaceTile> tiles, Accept accept)
{
    for (std::size_t first = 0; first < tiles.size(); ++first) {
        for (const FaceTile& second : tiles.subspan(first + 1)) {
            if (isJoinable(grid, tiles[first], second) && accept(tiles[first], second))
                return true;
        }
    }
    return false;
}

// Calls `visit(first, second)` for every joinable pair.
template <typename IsBlocked, typename Visit>
void forEachJoinablePair(const CellGrid<IsBlocked>& grid, std::span<const FaceTile> tiles, Visit visit)
{
    findJoinablePair(grid, tiles, [&](const FaceTile& first, const FaceTile& second) {
        visit(first, second);
        return false;
    });
}

// The lock test: a board on which this is false is lost.
template <typename IsBlocked>
bool hasJoinablePair(const CellGrid<IsBlocked>& grid, std::span<const FaceTile> tiles)
{
    return findJoinablePair(grid, tiles, [](const FaceTile&, const FaceTile&) { return true; });
}

} // namespace plumwick
