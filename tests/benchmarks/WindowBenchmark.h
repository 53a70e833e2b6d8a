#pragma once

#include "runtime/graphics/Image.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/TempDirectory.h"
#include "support/VirtualDisplay.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace plumwick {

// The real window program on a virtual display large enough for the largest size. PLUMWICK_BENCH_WINDOW may
// add words to its command: VARIABLE=VALUE for its environment, and options. The harness draws as the window
// does: with the window's `--renderer`, or else as PLUMWICK_BENCH_RENDERER says.
//
// The harness prepares the save and finds the way, and the window program follows it:
//
//     prepareSave(15);
//     WindowRoute route(*game);
//     launch();
//     ...
//     Process window(windowCommand());
//     route.follow(display);
class WindowBenchmark : public GameTest {
protected:
    WindowBenchmark();

    // Launches the harness on the save of a player who has won so many levels (see `launchAfterWinning`),
    // with the calendar moved to today, as the window program's calendar is the real one. A copy of the save
    // goes to the window's own documents, and the harness starts again on it, before its first frame.
    void prepareSave(int won, const std::function<void()>& prepare = {}, bool takeTodaysBonus = true);
    // The harness starts again on the save that the window's documents hold, before its first frame.
    void restartOnWindowSave();

    // The window program on the window's documents.
    std::vector<std::string> windowCommand() const { return windowCommand(windowDocuments.path()); }
    std::vector<std::string> windowCommand(const std::filesystem::path& documentsFolder) const;

    static std::string variantWords();
    static std::vector<std::string> variant();
    // " (WORDS)", or nothing.
    static std::string variantName();
    // The renderer that the window's words choose; "auto" without.
    static std::string windowRenderer();

    // The share of a core that the window program takes over five seconds.
    static double shareOfACore(const Process& window);

    // The top left corner of the display, as large as the stage.
    Image displayedScreen() const;
    // With PLUMWICK_SHOTS, what the display shows goes there as NAME.png. The window program is held still
    // while the display's pixels are read: Xvfb writes them into their file as it takes the window's
    // changes, and a reading that overtakes it mixes two frames of whatever moves.
    void shotOfDisplay(const Process& window, const std::string& name) const;
    // With PLUMWICK_SHOTS, the image goes there as NAME.png.
    static void keep(const Image& image, const std::string& name);

    CampaignPlayer player{game};
    TempDirectory windowDocuments;
    TempDirectory pixelFolder;
    const VirtualDisplay display{"1600x2112x24", pixelFolder.path()};
};

} // namespace plumwick
