/*
 * Picks a level's background clip: its own if that belongs to the given movie, else one numbered
 * by the level's place in its chapter.
 */
#include "client/display/level/LevelBackground.h"

#include "client/config/Constants.h"
#include "client/data/CChapterData.h"

namespace plumwick {

std::string backgroundClipName(const CLevelDescClient& level, std::string_view movieName)
{
    constexpr int LEVELS_PER_BACKGROUND = 5;

    const std::string base(movieName.substr(0, movieName.find(CChapterData::OPTIM)));
    if (level.bg.find(base) != std::string::npos) {
        return level.bg;
    }
    // In the first chapter, `idStory` 7 has 6 levels before it, and 6 / 5 + 1 gives "_2".
    const int levelsBefore = std::max(level.idStory - 1, 0) % Constants::LEVELS_PER_CHAPTER;
    return base + "_" + std::to_string(levelsBefore / LEVELS_PER_BACKGROUND + 1);
}

} // namespace plumwick
