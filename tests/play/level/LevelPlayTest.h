#pragma once

#include "support/BoardPlayer.h"
#include "support/GameTest.h"

#include <functional>
#include <string>
#include <vector>

namespace plumwick {

namespace levels {
class Play;
}

// A test of one level within the whole game, entered from the map.
class LevelPlayTest : public GameTest {
protected:
    // The first levels with a cannon, a wall objective, a bomb and ice.
    static constexpr int CANNON_LEVEL = 9;
    static constexpr int WALL_LEVEL = 31;
    static constexpr int BOMB_LEVEL = 46;
    static constexpr int ICE_LEVEL = 61;

    // Launches the game for a player who has got so far.
    void launchBefore(int story);
    // The same, and enters the level.
    void startLevel(int story);
    // From the map to a board that takes taps.
    void enterLevel();
    void awaitBoard();
    // Answers whatever is on the screen, buying nothing and quitting a play that runs, until the map shows.
    void leaveLevel();
    void quit();

    const CLevelDescClient& level() const;
    // A play without a wasted tap that ends as wanted.
    std::vector<Cell> lineThat(const std::function<bool(const levels::Play&)>& ends) const;
    // Selects and deselects one tile until the next tap will set a bomb off.
    void burnTheFuse();
    static Cell anyFreeTile();

    // The level's record as it is on the disk.
    Json savedRecord() const;
    // The level's tracker records since the last call, such as "START", with their data if they have any.
    // They are read from the queue, so the game must be offline.
    std::vector<std::string> tracked();

    BoardPlayer board{game};

private:
    int m_story = 0;
    std::size_t m_recordsRead = 0;
};

} // namespace plumwick
