#pragma once

#include "client/data/CTileData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// The board of one level, from its grid file.
struct CLevelData {
    // The sizes that there is a board frame for.
    static constexpr int MIN_WIDTH = 3;
    static constexpr int MAX_WIDTH = 7;
    static constexpr int MIN_HEIGHT = 3;
    static constexpr int MAX_HEIGHT = 10;

    // Reads a grid file's text. For an unusable one it gives nothing, and a line on standard error that names
    // the file and the fault.
    static std::optional<CLevelData> fromText(std::string_view text, std::string_view fileName);
    // Throws std::runtime_error for a malformed grid, a size out of range or a tile outside the grid.
    static CLevelData parseXml(XmlNode root);

    // Null for an empty cell and for one outside the grid.
    CTileData* tileAt(int column, int row);
    const CTileData* tileAt(int column, int row) const;
    const CTileData* tileAtIndex(int index) const;

    // The editor's name for it, which is not the level's id.
    std::string id;
    int width = 0;
    int height = 0;
    double tileWidth = 0;
    double tileHeight = 0;
    // By column, then by row.
    std::map<int, std::map<int, CTileData>> tiles;
    int nbPair = 0;
};

} // namespace plumwick
