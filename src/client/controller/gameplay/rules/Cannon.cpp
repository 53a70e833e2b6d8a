/*
 * Turns cannon directions into names, grid steps and a firing order, with the enum value as the
 * index into both tables.
 */
#include "client/controller/gameplay/rules/Cannon.h"

#include <algorithm>
#include <array>

namespace plumwick {

namespace {

// Both in the order of CannonDirection.
constexpr std::array<std::string_view, 4> NAMES{"up", "right", "down", "left"};
// Rows count downwards, so "up" is -1 in y.
constexpr std::array<Cell, 4> STEPS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

Cell stepOf(CannonDirection direction)
{
    return STEPS[static_cast<std::size_t>(direction)];
}

bool isInLineOfFire(const Cannon& cannon, Cell cell)
{
    const Cell offset{cell.x - cannon.cell.x, cell.y - cannon.cell.y};
    // Clamping reduces the offset to a single step: (0, -3) becomes (0, -1) and matches `Up`,
    // while (2, -3) becomes (1, -1) and matches no direction.
    return Cell{std::clamp(offset.x, -1, 1), std::clamp(offset.y, -1, 1)} == stepOf(cannon.direction);
}

} // namespace

std::optional<CannonDirection> parseCannonDirection(std::string_view name)
{
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end())
        return std::nullopt;
    return static_cast<CannonDirection>(found - NAMES.begin());
}

std::string_view cannonDirectionName(CannonDirection direction)
{
    return NAMES[static_cast<std::size_t>(direction)];
}

Cell nextCell(Cell cell, CannonDirection direction)
{
    const Cell step = stepOf(direction);
    return {cell.x + step.x, cell.y + step.y};
}

bool firstTappedFiresFirst(const Cannon& first, const Cannon& second)
{
    // Two cannons aim up in one column, the first tapped at row 5 and the second at row 2: the
    // answer is false, and the second fires first.
    return first.direction != second.direction || !isInLineOfFire(first, second.cell);
}

} // namespace plumwick
