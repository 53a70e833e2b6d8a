/*
 * Turns story numbers into chapters, places and ids, and derives from a level its tap limit or a
 * variant without cannons.
 */
#include "levels/Level.h"

namespace plumwick::levels {

int chapterOf(int story)
{
    return (story - 1) / LEVELS_PER_CHAPTER + 1;
}

int placeInChapter(int story)
{
    return (story - 1) % LEVELS_PER_CHAPTER + 1;
}

std::string chapterId(int chapter)
{
    return "chap" + std::to_string(chapter);
}

std::string levelId(int story)
{
    return chapterId(chapterOf(story)) + "_" + std::to_string(placeInChapter(story));
}

int tapLimit(const Level& level)
{
    // Integer division grants a slip per full ten pairs: 19 pairs give 2 * (19 + 1) = 40 taps.
    return TAPS_PER_MOVE * (level.pairs() + level.pairs() / 10);
}

Level withoutCannons(Level level)
{
    level.wallGoal = 0;
    for (Tile& tile : level.tiles) {
        if (tile.kind == Kind::Cannon)
            tile.kind = Kind::Plain;
    }
    return level;
}

} // namespace plumwick::levels
