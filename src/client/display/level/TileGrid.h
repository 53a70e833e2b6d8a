#pragma once

#include "client/controller/gameplay/rules/JoinablePairs.h"
#include "client/display/level/CTileView.h"

#include <vector>

namespace plumwick {

// The tile views of a board by cell, and the board as the rules of movement see it. A tile keeps its entry
// after it has left play.
class TileGrid {
public:
    TileGrid() = default;
    TileGrid(int width, int height) : m_width(width), m_height(height), m_byCell(width * height) {}

    // Tiles are added in reading order.
    void add(Ref<CTileView> tile);

    // Null for a cell that never held a tile, and for one outside the grid.
    CTileView* at(Cell cell) const;
    // Whether a standing tile of any kind occupies the cell.
    bool checkTileBlocked(Cell cell) const;

    // For the path search and the cannons. It reads the live board, and must not outlive the grid.
    auto cells() const
    {
        return CellGrid{m_width, m_height, [this](Cell cell) { return checkTileBlocked(cell); }};
    }
    // The standing tiles that are no walls, in reading order.
    std::vector<FaceTile> faceTiles() const;

    auto begin() const { return m_tiles.begin(); }
    auto end() const { return m_tiles.end(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Ref<CTileView>> m_tiles;
    std::vector<CTileView*> m_byCell;
};

} // namespace plumwick
