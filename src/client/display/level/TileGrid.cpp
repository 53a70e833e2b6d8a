/*
 * Holds the tiles in an owning list and indexes them by cell through raw pointers. Deleted tiles
 * stay in both, so the queries about standing tiles test `isDeleted`.
 */
#include "client/display/level/TileGrid.h"

namespace plumwick {

void TileGrid::add(Ref<CTileView> tile)
{
    const Cell cell = tile->cell();
    // Row by row: in a grid 8 wide, x 3 and y 2 give 2 * 8 + 3 = 19.
    m_byCell.at(cell.y * m_width + cell.x) = tile.get();
    m_tiles.push_back(std::move(tile));
}

CTileView* TileGrid::at(Cell cell) const
{
    return cells().contains(cell) ? m_byCell[cell.y * m_width + cell.x] : nullptr;
}

bool TileGrid::checkTileBlocked(Cell cell) const
{
    const CTileView* tile = at(cell);
    return tile != nullptr && !tile->isDeleted;
}

std::vector<FaceTile> TileGrid::faceTiles() const
{
    std::vector<FaceTile> faces;
    for (const auto& tile : m_tiles) {
        if (!tile->isDeleted && !tile->isWall) {
            faces.push_back({tile->cell(), tile->tileData.face(), tile->isFreeze});
        }
    }
    return faces;
}

} // namespace plumwick
