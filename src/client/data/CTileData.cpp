/*
 * Reads one tile from a level's XML and throws for one that could not be shown or played. The
 * counter is derived from the text value before the check, because the check relies on it. `index`
 * keeps its initial 0 here, as it depends on the level's width.
 */
#include "client/data/CTileData.h"

#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

#include <limits>
#include <stdexcept>

namespace plumwick {

namespace {

constexpr int HIGHEST = std::numeric_limits<int>::max();

bool isFace(std::string_view type)
{
    // Accepts "7", but refuses "", "0" and "10".
    return type.size() == 1 && type[0] >= '1' && type[0] <= '9';
}

bool isDirection(std::string_view value)
{
    return value == "up" || value == "right" || value == "down" || value == "left";
}

void checkPlayable(const CTileData& tile)
{
    if (!isFace(tile.type)) {
        throw std::runtime_error("there is no tile of type \"" + tile.type + "\"");
    }
    // A counter of 0 passes; an unreadable one was stored as -1 and fails here.
    const bool hasCounter = (tile.isBomb() || tile.isFreeze()) && tile.countInit >= 0;
    const bool canFire = tile.isCannon() && isDirection(tile.value);
    // A plain tile has an empty `gameplay` and passes, while an unknown `gameplay` meets neither
    // condition and is refused.
    if (!tile.gameplay.empty() && !hasCounter && !canFire) {
        throw std::runtime_error("there is no \"" + tile.gameplay + "\" tile of value \"" + tile.value +
                                 "\"");
    }
}

} // namespace

CTileData CTileData::parseXml(XmlNode element)
{
    CTileData tile;
    tile.type = textAttribute(element, "type");
    tile.x = requiredIntAttribute(element, "x", 0, HIGHEST);
    tile.y = requiredIntAttribute(element, "y", 0, HIGHEST);
    tile.gameplay = textAttribute(element, "gameplay");
    if (!tile.gameplay.empty()) {
        tile.value = textAttribute(element, "value");
    }
    if (tile.gameplay == Constants::TYPE_BOMB || tile.gameplay == Constants::TYPE_FREEZE) {
        // "5" sets both counters to 5; text that is no whole number gives -1.
        tile.countInit = toWholeNumber(tile.value).value_or(-1);
        tile.count = tile.countInit;
    }
    // A wall's type "99" is not a face, so the check would refuse it.
    if (!tile.isWall()) {
        checkPlayable(tile);
    }
    return tile;
}

int CTileData::face() const
{
    return toWholeNumber(type).value_or(0);
}

} // namespace plumwick
