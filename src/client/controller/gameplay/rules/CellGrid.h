// All that the rules of movement need to know about a board: its size, and which cells are blocked.
// The game answers from its tile views and the level maker from a bit mask, so both play by one code.
#pragma once

namespace plumwick {

// Column 0 is on the left and row 0 at the top.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

// `isBlocked(Cell)` tells whether a standing tile of any kind occupies a cell. It is never asked about a
// cell outside the grid.
template <typename IsBlocked>
struct CellGrid {
    int width = 0;
    int height = 0;
    IsBlocked isBlocked;

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
};

template <typename IsBlocked>
CellGrid(int, int, IsBlocked) -> CellGrid<IsBlocked>;

} // namespace plumwick
