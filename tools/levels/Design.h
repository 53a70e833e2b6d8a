// A level as its designer draws it: where the walls, tiles and specials stand, how many faces to deal and
// how hard it should be. docs/levels.md describes the text form.
#pragma once

#include "levels/Level.h"

#include <filesystem>
#include <istream>

namespace plumwick::levels {

struct Design {
    int story = 0;
    std::string name;
    Level layout;
    int faces = 0;      // 0 when the drawing gives every face itself
    int winPercent = 0; // the share of random plays that should win
    int seed = 0;
};

// Throws std::runtime_error, naming the level, for anything that cannot become a board.
std::vector<Design> readDesigns(std::istream& text);
// The designs of every chapter, from one file each.
std::vector<Design> readAllDesigns(const std::filesystem::path& directory);

} // namespace plumwick::levels
