#pragma once

#include "client/config/Constants.h"
#include "runtime/io/Xml.h"

#include <string>
#include <string_view>

namespace plumwick {

// One tile of a level's grid.
struct CTileData {
    static constexpr std::string_view WALL = "99";

    // Throws std::runtime_error for a tile that the game cannot show or play.
    static CTileData parseXml(XmlNode element);

    // A wall is only a wall, whatever its `gameplay` says.
    bool isWall() const { return type == WALL; }
    bool isCannon() const { return !isWall() && gameplay == Constants::TYPE_CANNON; }
    bool isBomb() const { return !isWall() && gameplay == Constants::TYPE_BOMB; }
    bool isFreeze() const { return !isWall() && gameplay == Constants::TYPE_FREEZE; }
    // From 1 to 9; 99 for a wall.
    int face() const;

    // The face, "1" to "9", or `WALL`. Tiles of equal type pair.
    std::string type;
    // Column and row, from the top left.
    int x = 0;
    int y = 0;
    // "", "Cannon", "Bomb" or "Freeze".
    std::string gameplay;
    // A cannon's "up", "right", "down" or "left", or a counter's start.
    std::string value;
    // The live counter of a bomb or a frozen tile, and where it starts.
    int count = -1;
    int countInit = -1;
    // Row times width plus column.
    int index = 0;
};

} // namespace plumwick
