// The geometry of cannon shots: what a shot hits, and which cannon of a pair fires first.
#pragma once

#include "client/controller/gameplay/rules/CellGrid.h"

#include <optional>
#include <string_view>

namespace plumwick {

enum class CannonDirection { Up, Right, Down, Left };

struct Cannon {
    Cell cell;
    CannonDirection direction = CannonDirection::Up;
};

// Grid files spell the directions "up", "right", "down" and "left".
std::optional<CannonDirection> parseCannonDirection(std::string_view name);
std::string_view cannonDirectionName(CannonDirection direction);

Cell nextCell(Cell cell, CannonDirection direction);

// Two cannons fire in the order in which they were tapped, unless they aim the same way along their common
// line: then the front one fires first and clears the way for the other.
bool firstTappedFiresFirst(const Cannon& first, const Cannon& second);

// The first blocked cell in the cannon's line, whether it holds a wall or a face tile.
template <typename IsBlocked>
std::optional<Cell> findShotTarget(const CellGrid<IsBlocked>& grid, const Cannon& cannon)
{
    Cell cell = nextCell(cannon.cell, cannon.direction);
    for (; grid.contains(cell); cell = nextCell(cell, cannon.direction)) {
        if (grid.isBlocked(cell))
            return cell;
    }
    return std::nullopt;
}

} // namespace plumwick
