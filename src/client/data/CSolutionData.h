#pragma once

#include "runtime/io/Xml.h"

#include <optional>
#include <string_view>
#include <vector>

namespace plumwick {

struct CLevelData;

// The stored solution of a level: the cells in the order in which tapping them clears the board.
struct CSolutionData {
    // Reads a solution file's text. When it is malformed or names a cell of the level with no tile to tap, it
    // gives nothing, and a line on standard error that names the file and the fault.
    static std::optional<CSolutionData> fromText(std::string_view text, std::string_view fileName,
                                                 const CLevelData& level);
    // Throws std::runtime_error for a malformed solution.
    static CSolutionData parseXml(XmlNode root);

    // Cell indices, two for each pair.
    std::vector<int> arraySol;
};

} // namespace plumwick
