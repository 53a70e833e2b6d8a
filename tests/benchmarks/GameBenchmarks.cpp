// Measurements of the whole game, for `scripts/benchmark`. They use the test fixtures, but judge nothing.

#include "Measuring.h"
#include "Preloader.h"
#include "client/controller/CCtrlMapData.h"
#include "client/data/CLevelDescClient.h"
#include "host/sdl/SdlAudio.h"
#include "runtime/display/Stage.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/sound/Sound.h"
#include "support/BoardPlayer.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

#include <set>
#include <thread>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr int LAST_LEVEL = 90;

class Benchmark : public GameTest {
protected:
    // Draws every frame that `play` lets pass, each followed by the yardstick.
    void measureDrawing(const std::string& what, const std::function<void()>& play)
    {
        std::vector<double> drawings;
        std::vector<double> floors;
        game->setFrameWatcher([&] {
            drawings.push_back(millisecondsFor([&] { game->draw(); }));
            floors.push_back(millisecondsFor([&] { game->drawFloor(); }));
        });
        play();
        game->setFrameWatcher({});
        report("Drawing " + what, fmt::format("{:.2f} ms, {:.2f} × the floor of {:.2f} ms", median(drawings),
                                              median(drawings) / median(floors), median(floors)));
    }

    void measureLogic(const std::string& where)
    {
        constexpr int FRAMES = 1000;
        report("A frame's logic " + where,
               fmt::format("{:.3f} ms", millisecondsFor([&] { frames(FRAMES); }) / FRAMES));
    }

    void drawIfChanged()
    {
        if (app().stage().needsDrawing()) {
            game->draw();
        }
    }

    CampaignPlayer player{game};
};

TEST_F(Benchmark, Start)
{
    const double opening = millisecondsFor([this] { game->prepareToDraw(); });
    game->setFrameWatcher([this] { drawIfChanged(); });
    const double time = millisecondsFor([&] {
        turn(Preloader::start);
        ASSERT_TRUE(waitFor("MENU"));
    });
    report("Start to title menu, every frame drawn",
           fmt::format("{} frames, {:.0f} ms, after {:.0f} ms for opening the screen", game->frameCount(),
                       time, opening));
}

TEST_F(Benchmark, Drawing)
{
    launchAfterWinning(LAST_LEVEL - 1);
    player.reachMap();
    measureDrawing("the fullest map", [&] { frames(300); });
    measureLogic("on that map");

    player.enterLevel(LAST_LEVEL);
    measureLogic("on the 7 × 10 board of level 90");
    const BoardPlayer board{game};
    std::vector<Cell> opening =
        BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelByIdStory(LAST_LEVEL));
    opening.resize(10);
    measureDrawing("that board during a hint and five moves", [&] {
        tap("booster_on");
        frames(90);
        board.play(opening);
    });
}

// These levels are drawn frame by frame. The others are drawn now and then, which is enough to fill the
// caches.
TEST_F(Benchmark, WholeCampaign)
{
    const std::set<int> watched{1, 2, 9, 15, 16, 46, 61, LAST_LEVEL};
    game->drawFloor();
    const double emptyWindow = megabytes("VmRSS:");
    launch();
    game->draw();

    int story = 1;
    std::vector<double> times;
    double frameStart = realMilliseconds();
    game->setFrameWatcher([&] {
        if (watched.contains(story)) {
            drawIfChanged();
            times.push_back(realMilliseconds() - frameStart);
        } else if (game->frameCount() % 15 == 0) {
            drawIfChanged();
        }
        frameStart = realMilliseconds();
    });
    double afterFifteen = 0;
    for (; story <= LAST_LEVEL; ++story) {
        player.winNextLevel();
        app().outbox().take();
        afterFifteen = story == 15 ? megabytes("VmRSS:") : afterFifteen;
    }
    game->setFrameWatcher({});

    const auto late = std::ranges::count_if(times, [](double time) { return time >= 33; });
    report("Longest frame during play, first uses of pictures included",
           fmt::format("{:.1f} ms; {} of {} frames took 33 ms or more", std::ranges::max(times), late,
                       times.size()));
    report("Peak memory above an empty window", fmt::format("{:.0f} MB", megabytes("VmHWM:") - emptyWindow));
    report("Memory after level 15 and after level 90",
           fmt::format("{:.0f} MB and {:.0f} MB ({:+.1f} %)", afterFifteen, megabytes("VmRSS:"),
                       (megabytes("VmRSS:") / afterFifteen - 1) * 100));
}

TEST_F(Benchmark, FirstUseOfASound)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    double longest = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(options.dataDirectory + "/resource/master/sounds")) {
        const std::string name = file.path().filename();
        AudioOutput::Voice voice = 0;
        longest = std::max(
            longest, millisecondsFor([&] {
                const std::string bytes = app().packedFiles().read("resource/master/sounds/" + name);
                voice = audio.start(std::make_shared<Sound>(name, bytes, name.starts_with("zic_")), 0, 1);
            }));
        ASSERT_NE(voice, 0) << name;
        audio.stop(voice);
    }
    report("Longest first use of a tune or an effect", fmt::format("{:.1f} ms", longest));
}

TEST_F(Benchmark, Deactivated)
{
    const VirtualDisplay display;
    Process window({"env", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                    Process::built("plumwick"), "--documents", documents.path()});
    display.xdotool("search --sync --onlyvisible --name Plumwick windowfocus sleep 4 windowunmap sleep 2");
    const double before = processorMilliseconds(window.id());
    const double time = millisecondsFor([] { std::this_thread::sleep_for(5s); });
    report("The window program while deactivated",
           fmt::format("{:.2f} % of a core", (processorMilliseconds(window.id()) - before) / time * 100));
}

} // namespace
} // namespace plumwick
