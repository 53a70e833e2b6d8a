/*
 * Takes the real game from its title to one level and back to the map. launchBefore keeps the
 * story number in m_story, and enterLevel, level(), savedRecord and tracked depend on it, so
 * launchBefore or startLevel has to come first. The ways in and out are polling loops that look at
 * the screen, answer what shows and look again. lineThat works apart from the board: it searches
 * the levels::Play model for taps that a test can then play.
 */
#include "LevelPlayTest.h"

#include "client/controller/CCtrlMapData.h"
#include "client/display/level/CLevelView.h"
#include "client/display/map/MapSlot.h"
#include "client/services/CGoogleAnalytics.h"
#include "levels/LevelFiles.h"
#include "levels/Play.h"
#include "runtime/io/Json.h"
#include "support/Tutorials.h"

#include <random>

namespace plumwick {

void LevelPlayTest::launchBefore(int story)
{
    m_story = story;
    // The levels before this one are won: for story 46 that is 45 of them, for story 1 none.
    launchAfterWinning(story - 1);
}

void LevelPlayTest::startLevel(int story)
{
    launchBefore(story);
    openMap();
    enterLevel();
}

void LevelPlayTest::enterLevel()
{
    // The map takes no taps while it celebrates a win.
    const bool opened = waitUntil([this] {
        passTutorials(*game);
        if (!shows("POPUP_INTRO_EXTRO") && shows("GRID_MAP")) {
            tap("marker_" + std::to_string(MapSlot::numberOf(m_story)));
        }
        return shows("POPUP_INTRO_EXTRO");
    });
    ASSERT_TRUE(opened);
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    awaitBoard();
}

void LevelPlayTest::awaitBoard()
{
    ASSERT_TRUE(waitUntil(BoardPlayer::isRunning));
    // A tutorial can come up once the board runs and would keep it from opening, so it is passed
    // between the two waits.
    passTutorials(*game);
    board.waitUntilOpen();
}

void LevelPlayTest::leaveLevel()
{
    // Answers one popup per look and returns false after the tap, so that the next look sees the
    // changed screen. With no popup left and the board taking taps it asks to quit, and the
    // POPUP_QUIT this opens is answered on a later look.
    const bool left = waitUntil([this] {
        passTutorials(*game);
        for (const char* way : {"POPUP_QUIT/bt_quit", "POPUP_SETTINGS/bt_close", "POPUP_LOSE/bt_ok",
                                "POPUP_BUY_BOOSTER/bt_quit", "POPUP_INTRO_EXTRO/bt_close"}) {
            if (shows(way)) {
                tap(way);
                return false;
            }
        }
        if (BoardPlayer::takesTaps()) {
            tap("GAME/bt_quit");
        }
        return shows("GRID_MAP");
    });
    ASSERT_TRUE(left);
}

void LevelPlayTest::quit()
{
    tap("GAME/bt_quit");
    awaitAndTap("POPUP_QUIT/bt_quit");
}

const CLevelDescClient& LevelPlayTest::level() const
{
    return *CCtrlMapData::getInstance().getLevelByIdStory(m_story);
}

std::vector<Cell> LevelPlayTest::lineThat(const std::function<bool(const levels::Play&)>& ends) const
{
    constexpr int ATTEMPTS = 5000;

    // Plays random moves in the model, up to 5000 whole plays, until one ends as the caller wants.
    // The fixed seed makes a test get the same taps on every run.
    levels::Level model =
        levels::readLevel(options.dataDirectory + "/resource/master/resource", m_story).level;
    // The goal comes from the client's description of the level, so the model plays for the same
    // number of walls as the game.
    model.wallGoal = level().getAchievementValue(Constants::GAMEPLAY_DESTROY_WALL);
    std::mt19937 dice(1);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        levels::Play play(model);
        std::vector<Cell> taps;
        for (auto moves = play.moves(); !play.isOver() && !moves.empty(); moves = play.moves()) {
            const levels::Move move = moves[dice() % moves.size()];
            play.join(move);
            // A move joins two tiles, so it gives two taps. The play ends when it is over or has
            // no moves left, and the caller's condition can tell these apart.
            taps.insert(taps.end(), {model.cellAt(move.first), model.cellAt(move.second)});
        }
        if (ends(play)) {
            return taps;
        }
    }
    throw std::runtime_error("no play of this level ends that way");
}

void LevelPlayTest::burnTheFuse()
{
    const auto isAboutToExplode = [](const auto& tile) { return tile->isBomb && tile->tileData.count == 1; };
    // The level needs a bomb whose count can reach 1; without one this loop would not end.
    while (std::ranges::none_of(board.view().tiles(), isAboutToExplode)) {
        board.play({anyFreeTile()});
    }
}

Cell LevelPlayTest::anyFreeTile()
{
    const std::vector<FaceTile> tiles = BoardPlayer::view().tiles().faceTiles();
    // The first tile that is not frozen. There must be one, as the result is dereferenced
    // unchecked.
    return std::ranges::find(tiles, false, &FaceTile::frozen)->cell;
}

Json LevelPlayTest::savedRecord() const
{
    // A level without a record gives an empty object, so value("nbFail", 0) reads 0 for a level
    // never failed.
    return savedFile()["data"]["profile"]["data"]["levels"].value(level().id, Json::object());
}

std::vector<std::string> LevelPlayTest::tracked()
{
    std::vector<std::string> records;
    const Json* queue = CGoogleAnalytics::getInstance().arrayTracker();
    // m_recordsRead outlives the call, so a later call begins where this one stopped. A null queue
    // gives an empty list.
    for (; queue != nullptr && m_recordsRead < queue->size(); ++m_recordsRead) {
        const Json& record = (*queue)[m_recordsRead];
        if (record.value("d2", "") == level().trackerLabel() || record.value("d1", "") == "BOOSTER") {
            // The data is put straight behind the name: "USE" with its data becomes
            // USE{"fail":0,"level":3}.
            records.push_back(record.value("d3", "") + record.value("data", ""));
        }
    }
    return records;
}

} // namespace plumwick
