#pragma once

#include "support/AppTest.h"

#include <functional>
#include <string>

namespace plumwick {

// A test of the whole game, started as a player starts it. Its steps go through real taps, and throw when
// what they wait for never shows.
class GameTest : public AppTest {
protected:
    // Long enough for any popup's entrance.
    static constexpr int ENTRANCE_FRAMES = 30;

    // From the intro screen to the title menu.
    void launch();
    // An orderly exit, and `launch` again on the same documents.
    void relaunch();
    // Launches the game on the save of a player who has won so many levels with three badges each and stands
    // in the chapter of the next one, its barrier open. Today's daily bonus is taken. `prepare` may change
    // the player further through `CCtrlMyData` before the save is written.
    void launchAfterWinning(int levels, const std::function<void()>& prepare = {});

    // Taps Play on the title menu, and waits for the map.
    void openMap();

    // Waits for the path to show and for its entrance to end.
    void await(const std::string& path, int maxFrames = 900);
    void awaitAndTap(const std::string& path);
    void awaitGone(const std::string& path, int maxFrames = 900);

    // The save file as it is on the disk; null when there is none.
    Json savedFile() const;
};

} // namespace plumwick
