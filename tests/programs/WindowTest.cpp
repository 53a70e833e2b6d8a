/*
 * Drives the real window program with mouse and keyboard events from xdotool on a virtual display,
 * once with each renderer. The program shares the documents folder with the test, so its effects
 * are read from the files it writes there. The first test also runs the game in its own process,
 * only to learn where on the stage the buttons lie.
 */
#include "runtime/display/DisplayObject.h"
#include "runtime/io/Json.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

#include <cmath>
#include <csignal>
#include <cstring>
#include <thread>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

// The real window program on a virtual display, without an audio device.
class WindowTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The window is twice as wide as the stage, which leaves a bar on either side.
    void click(Point onStage) const
    {
        // The window is 1350 wide and the stage half of that, 675, so each bar takes (1350 - 675)
        // / 2 = 337.5. The heights are equal, so y needs no offset.
        display.xdotool("search --name Plumwick mousemove --window %1 " +
                        std::to_string(std::lround(onStage.x + 337.5)) + " " +
                        std::to_string(std::lround(onStage.y)) + " click 1");
    }

    VirtualDisplay display;
};

TEST_P(WindowTest, RealClicksInALetterboxedWindowReachTheSaveFile)
{
    launch();
    const Point settings = find("MENU/bt_settings")->stageBounds().centre();
    tap("MENU/bt_settings");
    await("POPUP_SETTINGS");
    const Point musicSwitch = find("bt_musics/bt_scroll")->stageBounds().centre();
    // The value 1 stands for muted.
    const auto musicIsMuted = [&] { return savedFile()["data"]["music"] == 1; };
    ASSERT_FALSE(musicIsMuted());

    Process window({"env", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=absent", GetParam(),
                    Process::built("plumwick"), "--documents", documents.path()});
    display.xdotool("search --sync --onlyvisible --name Plumwick windowmove 0 0 windowsize --sync 1350 900");
    // Until the title menu has come, these clicks meet nothing.
    for (int attempt = 0; attempt < 60 && !musicIsMuted(); ++attempt) {
        click(settings);
        std::this_thread::sleep_for(500ms);
        // Asks again first, so that a switch already thrown is not clicked a second time.
        if (!musicIsMuted()) {
            click(musicSwitch);
            std::this_thread::sleep_for(500ms);
        }
    }
    EXPECT_TRUE(musicIsMuted());

    // The program has to catch the signal and end in order; dying from it would not give status 0.
    window.signal(SIGTERM);
    EXPECT_EQ(window.wait(), 0);
}

TEST_P(WindowTest, RealKeysOpenTheConsoleAndCompleteACommand)
{
    Process window({"env", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=absent", GetParam(),
                    Process::built("plumwick"), "--documents", documents.path(), "--param", "debug=1"});
    display.xdotool("search --sync --onlyvisible --name Plumwick windowfocus --sync");
    const auto eventually = [](const auto& condition) {
        // Waits up to 30 seconds, 300 times 100 ms, and looks once more at the end.
        for (int attempt = 0; attempt < 300 && !condition(); ++attempt) {
            std::this_thread::sleep_for(100ms);
        }
        return condition();
    };
    // The first save ends the start-up.
    ASSERT_TRUE(eventually([&] { return !savedFile().is_null(); }));

    // Only the start of the command is typed; Tab has to complete it before Return runs it, and
    // the log file is the proof.
    display.xdotool("key ctrl+shift+1 s a v e l Tab Return");
    EXPECT_TRUE(eventually([&] { return documents.read("log.txt").has_value(); }));
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest,
                         testing::Values("SDL_RENDER_DRIVER=opengl", "SDL_RENDER_DRIVER=software"),
                         [](const auto& info) { return std::string(std::strchr(info.param, '=') + 1); });

} // namespace
} // namespace plumwick
