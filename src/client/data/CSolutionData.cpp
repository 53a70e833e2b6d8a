/*
 * Turns a solution file into a list of cell indices and checks it in two stages. The parser checks
 * the structure and the index range against the largest grid, then `fromText` checks each cell
 * against the level itself. Faults from both stages are thrown inside the `readLevelFile`
 * callback, which turns them into a report and an empty result.
 */
#include "client/data/CSolutionData.h"

#include "client/data/CLevelData.h"
#include "client/data/LevelFile.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

std::optional<CSolutionData> CSolutionData::fromText(std::string_view text, std::string_view fileName,
                                                     const CLevelData& level)
{
    return readLevelFile(text, fileName, [&level](XmlNode root) {
        CSolutionData solution = parseXml(root);
        for (const int index : solution.arraySol) {
            // An index within the range can still fall on an empty cell or a wall of this
            // particular level.
            const CTileData* tile = level.tileAtIndex(index);
            if (tile == nullptr || tile->isWall()) {
                throw std::runtime_error("cell " + std::to_string(index) + " has no tile to tap");
            }
        }
        return solution;
    });
}

CSolutionData CSolutionData::parseXml(XmlNode root)
{
    // Indices start at 0, so a grid of 10 by 8 would end at 79.
    constexpr int LAST_CELL = CLevelData::MAX_WIDTH * CLevelData::MAX_HEIGHT - 1;

    const XmlNode steps = root.child("map");
    if (!steps) {
        throw std::runtime_error("it has no <map> element");
    }
    return {readChildren(steps, "tile",
                         [](XmlNode step) { return requiredIntAttribute(step, "index", 0, LAST_CELL); })};
}

} // namespace plumwick
