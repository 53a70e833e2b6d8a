/*
 * Turns a grid file into a board and finds its tiles by cell or by index. The board's size is read
 * before the tiles, because each tile is checked against it and numbered from it. Cells without a
 * tile get no map entry, which is why lookups there give null.
 */
#include "client/data/CLevelData.h"

#include "client/data/LevelFile.h"
#include "shareddata/IdMap.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

std::optional<CLevelData> CLevelData::fromText(std::string_view text, std::string_view fileName)
{
    return readLevelFile(text, fileName, parseXml);
}

CLevelData CLevelData::parseXml(XmlNode root)
{
    const XmlNode grid = root.child("tiles");
    if (!grid) {
        throw std::runtime_error("it has no <tiles> element");
    }

    CLevelData level;
    level.id = textAttribute(grid, "id");
    level.width = requiredIntAttribute(grid, "width", MIN_WIDTH, MAX_WIDTH);
    level.height = requiredIntAttribute(grid, "height", MIN_HEIGHT, MAX_HEIGHT);

    int faces = 0;
    for (CTileData& tile : readChildren(grid, "tile", CTileData::parseXml)) {
        if (tile.x >= level.width || tile.y >= level.height) {
            throw std::runtime_error("the tile at " + std::to_string(tile.x) + ", " + std::to_string(tile.y) +
                                     " is outside the grid");
        }
        // Numbers the cells row by row: at width 5, column 2 of row 3 gets 3 * 5 + 2 = 17.
        tile.index = tile.y * level.width + tile.x;
        faces += tile.isWall() ? 0 : 1;
        level.tiles[tile.x][tile.y] = tile;
    }
    // Walls are left out of the count, so 24 other tiles make 12 pairs.
    level.nbPair = faces / 2;
    return level;
}

CTileData* CLevelData::tileAt(int column, int row)
{
    auto* rows = findIn(tiles, column);
    return rows != nullptr ? findIn(*rows, row) : nullptr;
}

const CTileData* CLevelData::tileAt(int column, int row) const
{
    const auto* rows = findIn(tiles, column);
    return rows != nullptr ? findIn(*rows, row) : nullptr;
}

const CTileData* CLevelData::tileAtIndex(int index) const
{
    // Reverses the numbering of parseXml: at width 5, index 17 is column 2, row 3. The test
    // prevents a division by zero on a level that was never read.
    return width > 0 ? tileAt(index % width, index / width) : nullptr;
}

} // namespace plumwick
