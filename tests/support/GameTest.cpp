/*
 * Takes the whole game from its preloader to the menu and the map, and waits for screens by path.
 * A player with progress is made by launching once, winning levels directly through the game's
 * managers, saving, and launching again, so that the second run loads the progress from the
 * documents. Waits that fail take a screenshot and throw.
 */
#include "support/GameTest.h"

#include "Preloader.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/data/CScoreClient.h"
#include "runtime/io/Json.h"

namespace plumwick {
namespace {

constexpr int LEVELS_A_CHAPTER = 15;

void win(const CLevelDescClient& level)
{
    CScoreClient::getInstance() = {.time = 1, .win = true, .hits = 2};
    CCtrlMyData::getInstance().setCurrentLevelId(level.id);
    CRewardManager::getInstance().applyRewards(level);
    CCtrlMyData::getInstance().saveScore(level);
}

void winFirst(int levels)
{
    const CCtrlMapData& map = CCtrlMapData::getInstance();
    for (int story = 1; story <= levels; ++story) {
        // Story 15 is chapter 1, index 14; story 16 is chapter 2, index 0.
        const int number = (story - 1) / LEVELS_A_CHAPTER + 1;
        const CChapterData& chapter = *map.getChapterById(CChapterData::idOf(number));
        win(chapter.levelsDesc[(story - 1) % LEVELS_A_CHAPTER]);
        // The last level of a chapter also grants the barrier's rewards and moves the player on,
        // unless no further chapter exists.
        if (story % LEVELS_A_CHAPTER == 0 && map.getChapterById(CChapterData::idOf(number + 1)) != nullptr) {
            CRewardManager::getInstance().addRewards(chapter.barriers.front().rewards);
            CCtrlMyData::getInstance().setCurrentChapterId(CChapterData::idOf(number + 1));
        }
    }
}

} // namespace

void GameTest::launch()
{
    turn(Preloader::start);
    await("MENU/bt_play");
}

void GameTest::relaunch()
{
    restart();
    launch();
}

void GameTest::launchAfterWinning(int levels, const std::function<void()>& prepare)
{
    launch();
    turn([&] {
        winFirst(levels);
        CCtrlMyData::getInstance().harvestDailyBonus();
        // Runs after the wins and the bonus but before the save, so its changes survive the
        // relaunch. An empty function is skipped, as calling it would throw.
        if (prepare) {
            prepare();
        }
        CCtrlMyData::getInstance().saveMyData();
    });
    relaunch();
}

void GameTest::openMap()
{
    tap("MENU/bt_play");
    await("GRID_MAP");
}

void GameTest::await(const std::string& path, int maxFrames)
{
    if (!waitFor(path, maxFrames)) {
        shot("waiting-in-vain");
        throw std::runtime_error(path + " never showed");
    }
    // The path shows as soon as its entrance begins; these frames let it finish before a tap
    // follows.
    frames(ENTRANCE_FRAMES);
}

void GameTest::awaitAndTap(const std::string& path)
{
    await(path);
    tap(path);
}

void GameTest::awaitGone(const std::string& path, int maxFrames)
{
    if (!waitUntil([&] { return !shows(path); }, maxFrames)) {
        shot("waiting-in-vain");
        throw std::runtime_error(path + " never went");
    }
}

Json GameTest::savedFile() const
{
    // Text that does not parse gives a default Json, not an exception.
    return parseJson(documents.read(SAVE).value_or("")).value_or(Json());
}

} // namespace plumwick
