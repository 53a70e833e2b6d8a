// Measurements of the whole game, for `scripts/benchmark`. They use the test fixtures, but judge nothing.

#include "Measuring.h"
#include "Preloader.h"
#include "WindowBenchmark.h"
#include "WindowRoute.h"
#include "client/controller/CCtrlMapData.h"
#include "client/data/CLevelDescClient.h"
#include "client/display/map/MapSlot.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tuto/CTutoManager.h"
#include "framework/resources/CResourceManager.h"
#include "host/sdl/SdlAudio.h"
#include "runtime/display/Stage.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/Movie.h"
#include "runtime/sound/Sound.h"
#include "support/BoardPlayer.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/StageSearch.h"

#include <fmt/ranges.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <thread>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr int LAST_LEVEL = 90;

// The screen size is PLUMWICK_BENCH_SIZE's.
class Benchmark : public GameTest {
protected:
    Benchmark()
    {
        options.screenSize = benchmarkedSize();
        options.renderer = benchmarkedRenderer();
    }

    // Draws every frame that `play` lets pass, each followed by the yardstick.
    void measureDrawing(const std::string& what, const std::function<void()>& play)
    {
        Timings drawings;
        Timings floors;
        game->setFrameWatcher([&] {
            drawings.time([&] { game->draw(); });
            floors.time([&] { game->drawFloor(); });
        });
        play();
        game->setFrameWatcher({});
        report("Drawing " + what + ", all of every frame", drawings.againstFloor(floors));
    }

    void measureLogic(const std::string& where)
    {
        constexpr int FRAMES = 1000;
        report("A frame's logic " + where,
               fmt::format("{:.3f} ms", millisecondsFor([&] { frames(FRAMES); }) / FRAMES));
    }

    // A whole frame as the window program has it: logic, picture decoding and drawing what changed.
    void paintFrame(Timings& frameTimes)
    {
        frameTimes.time([this] {
            frames(1);
            game->paint();
        });
    }

    // Paints frames until the condition holds, each followed by the yardstick when one is given.
    void paintUntil(const std::function<bool()>& condition, Timings& frameTimes, Timings* floors = nullptr)
    {
        constexpr int MOST_FRAMES = 300;
        for (int frame = 0; frame < MOST_FRAMES && !condition(); ++frame) {
            paintFrame(frameTimes);
            if (floors != nullptr) {
                floors->time([this] { game->drawFloor(); });
            }
        }
    }

    // Waits until the next frame is due.
    static void paceFrom(double frameStart)
    {
        const double left = frameStart + 1000.0 / Stage::FRAMES_PER_SECOND - realMilliseconds();
        if (left > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
        }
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

// The fullest board, painted frame by frame as the window program paints it.
TEST_F(Benchmark, FullestBoard)
{
    constexpr int IDLE_FRAMES = 150;
    constexpr std::size_t PAIRS = 6;
    launchAfterWinning(LAST_LEVEL - 1);
    player.enterLevel(LAST_LEVEL);
    game->paint();

    Timings idle;
    Timings idleFloors;
    int frame = 0;
    paintUntil([&] { return ++frame > IDLE_FRAMES; }, idle, &idleFloors);
    report("A frame of the board of level 90 while nothing is tapped", idle.againstFloor(idleFloors));

    const BoardPlayer board{game};
    const std::vector<Cell> solution =
        BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelByIdStory(LAST_LEVEL));
    Timings joining;
    Timings joiningFloors;
    Timings waiting;
    for (std::size_t pair = 0; pair < PAIRS; ++pair) {
        paintUntil(BoardPlayer::takesTaps, waiting);
        board.tap(solution.at(2 * pair));
        paintFrame(waiting);
        board.tap(solution.at(2 * pair + 1));
        paintFrame(joining);
        joiningFloors.time([this] { game->drawFloor(); });
        paintUntil(BoardPlayer::takesTaps, joining, &joiningFloors);
    }
    report(fmt::format("A frame while a pair is joined on that board, {} pairs", PAIRS),
           joining.againstFloor(joiningFloors));
}

struct TimedFrame {
    double ms = 0;
    int frame = 0;
    int story = 0;
};

// "24.1 ms at frame 4471 (level 9)", longest first, for finding them again: the level is the one being
// played, or the one whose way to or from the map the frame is on.
std::string longestFrames(const std::vector<TimedFrame>& sorted, std::size_t count)
{
    std::vector<std::string> named;
    for (const TimedFrame& frame : sorted | std::views::take(count)) {
        named.push_back(fmt::format("{:.1f} ms at frame {} (level {})", frame.ms, frame.frame, frame.story));
    }
    return fmt::to_string(fmt::join(named, "; "));
}

// These levels are painted frame by frame, each frame due a thirtieth of a second after the one before began,
// as in the window program, so that what other threads do for the game has the time it has there. The others
// are painted now and then, which is enough to fill the caches.
TEST_F(Benchmark, WholeCampaign)
{
    const std::set<int> watched{1, 2, 9, 15, 16, 46, 61, LAST_LEVEL};
    game->drawFloor();
    const double emptyWindow = megabytes("VmRSS:");
    launch();
    game->draw();

    int story = 1;
    std::vector<TimedFrame> times;
    double frameStart = realMilliseconds();
    game->setFrameWatcher([&] {
        if (watched.contains(story)) {
            game->paint();
            times.push_back({realMilliseconds() - frameStart, game->frameCount(), story});
            paceFrom(frameStart);
        } else if (game->frameCount() % 15 == 0) {
            game->paint();
        }
        frameStart = realMilliseconds();
    });
    double afterFifteen = 0;
    for (; story <= LAST_LEVEL; ++story) {
        if (watched.contains(story)) {
            // What a level painted only now and then left unpainted, and the measuring of memory, are not
            // counted against the first frame of the next.
            game->paint();
            frameStart = realMilliseconds();
        }
        player.winNextLevel();
        app().outbox().take();
        afterFifteen = story == 15 ? megabytes("VmRSS:") : afterFifteen;
    }
    game->setFrameWatcher({});

    const auto late = std::ranges::count_if(times, [](const TimedFrame& frame) { return frame.ms >= 33; });
    std::ranges::sort(times, std::greater{}, &TimedFrame::ms);
    report(
        "Longest frame during play, first uses of pictures included",
        fmt::format("{:.1f} ms; {} of {} frames took 33 ms or more", times.front().ms, late, times.size()));
    report("The longest five", longestFrames(times, 5));
    report("Peak memory above an empty window", fmt::format("{:.0f} MB", megabytes("VmHWM:") - emptyWindow));
    report("Memory after level 15 and after level 90",
           fmt::format("{:.0f} MB and {:.0f} MB ({:+.1f} %)", afterFifteen, megabytes("VmRSS:"),
                       (megabytes("VmRSS:") / afterFifteen - 1) * 100));
}

// Memory that creeps with each play shows as a rise from the twentieth play to the fortieth too.
TEST_F(Benchmark, OneLevelManyTimes)
{
    constexpr int STORY = 3;
    constexpr int PLAYS = 40;
    launchAfterWinning(STORY);
    game->setFrameWatcher([this] {
        if (game->frameCount() % 5 == 0) {
            game->paint();
        }
    });
    std::vector<double> memory;
    for (int time = 1; time <= PLAYS; ++time) {
        player.winLevel(STORY);
        player.reachMap();
        app().outbox().take();
        if (time == 1 || time == PLAYS / 2 || time == PLAYS) {
            memory.push_back(megabytes("VmRSS:"));
        }
    }
    game->setFrameWatcher({});
    report(fmt::format("Memory after playing level {} once, {} times and {} times", STORY, PLAYS / 2, PLAYS),
           fmt::format("{:.0f} MB, {:.0f} MB and {:.0f} MB ({:+.1f} %)", memory.at(0), memory.at(1),
                       memory.at(2), (memory.at(2) / memory.at(0) - 1) * 100));
}

// The loudspeaker of the window program, through SDL's silent driver, which decodes as a real one does. It
// times the game's calls.
class TimedAudio : public AudioOutput {
public:
    TimedAudio()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_audio.emplace();
    }

    void prepare(const std::shared_ptr<const Sound>& sound) override
    {
        longestPreparation = std::max(longestPreparation, millisecondsFor([&] { m_audio->prepare(sound); }));
    }
    void forget(const Sound& sound) override { m_audio->forget(sound); }
    Voice start(const std::shared_ptr<const Sound>& sound, double position, double volume) override
    {
        Voice voice = 0;
        const double asked = realMilliseconds();
        const double time = millisecondsFor([&] { voice = m_audio->start(sound, position, volume); });
        firstStarts.try_emplace(sound->name(), time);
        if (sound->isStreamed()) {
            waitUntilHeard(*sound);
            longestTuneDelay = std::max(longestTuneDelay, realMilliseconds() - asked);
        }
        return voice;
    }
    void setVolume(Voice voice, double volume) override { m_audio->setVolume(voice, volume); }
    void stop(Voice voice) override { m_audio->stop(voice); }

    // The longest first start of the tunes or of the effects.
    double longestFirstStart(bool ofTunes) const
    {
        double longest = 0;
        for (const auto& [name, time] : firstStarts) {
            longest = name.starts_with("zic_") == ofTunes ? std::max(longest, time) : longest;
        }
        return longest;
    }

    // Every effect of the game, each read anew, so that it is decoded in the call as all were before.
    double longestUnreadiedEffect(const std::string& folder)
    {
        double longest = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = file.path().filename();
            if (name.starts_with("zic_")) {
                continue;
            }
            Voice voice = 0;
            longest = std::max(longest, millisecondsFor([&] {
                                   const std::string bytes =
                                       app().packedFiles().read("resource/master/sounds/" + name);
                                   voice = m_audio->start(std::make_shared<Sound>(name, bytes, false), 0, 1);
                               }));
            EXPECT_NE(voice, 0) << name;
            m_audio->stop(voice);
        }
        return longest;
    }

    std::map<std::string, double> firstStarts;
    double longestPreparation = 0;
    // From the call that starts a tune until it plays.
    double longestTuneDelay = 0;

private:
    // A tune starts on the decoding thread.
    static void waitUntilHeard(const Sound& tune)
    {
        const auto plays = [&] {
            return Mix_PlayingMusic() != 0 &&
                   std::abs(Mix_MusicDuration(nullptr) - tune.length() / 1000) < 0.01;
        };
        for (int waited = 0; waited < 1000 && !plays(); ++waited) {
            std::this_thread::sleep_for(100us);
        }
    }

    std::optional<SdlAudio> m_audio;
};

class SoundBenchmark : public Benchmark {
protected:
    SoundBenchmark() { audio = &timedAudio; }

    TimedAudio timedAudio;
};

// Level 1 and the way to it and back, at the pace of the window program, so that the decoding thread has the
// time it has there; then every effect that has not been heard.
TEST_F(SoundBenchmark, FirstUseOfASound)
{
    const double unreadied =
        timedAudio.longestUnreadiedEffect(options.dataDirectory + "/resource/master/sounds");
    const double start = realMilliseconds();
    game->setFrameWatcher([&] {
        const double due = start + game->frameCount() * 1000.0 / Stage::FRAMES_PER_SECOND;
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - realMilliseconds()));
    });
    launch();
    player.winNextLevel();
    game->setFrameWatcher({});
    const auto library = CResourceManager::getInstance().getDefinition("gui_click_1");
    for (const std::string& name : library->effectNames()) {
        turn([&] {
            CAudioManagerClient::playSFX(name);
            CAudioManagerClient::stopFx(name);
        });
    }
    ASSERT_EQ(timedAudio.firstStarts.size(), library->effectNames().size() + 2);

    report("Longest first use of an effect decoded in its frame, as before",
           fmt::format("{:.1f} ms", unreadied));
    report("Longest first start of a tune, of an effect, and of a readying, in the game",
           fmt::format("{:.2f} ms, {:.2f} ms and {:.2f} ms", timedAudio.longestFirstStart(true),
                       timedAudio.longestFirstStart(false), timedAudio.longestPreparation));
    report("Longest wait from the start of a tune until it plays",
           fmt::format("{:.1f} ms", timedAudio.longestTuneDelay));
}

TEST_F(WindowBenchmark, Deactivated)
{
    Process window(windowCommand(documents.path()));
    display.xdotool("search --sync --onlyvisible --name Plumwick windowfocus sleep 4 windowunmap sleep 2");
    report("The window program while deactivated" + variantName(),
           fmt::format("{:.2f} % of a core", shareOfACore(window)));
}

// A state of the game in which the window program is left alone.
struct Scene {
    const char* name;
    // Levels won before.
    int won;
    // From the title menu, on the harness.
    std::function<void(const CampaignPlayer&)> reach;
};

void enterHouse(const CampaignPlayer& player, int story)
{
    player.reachMap();
    player.tapIfReachable("marker_" + std::to_string(MapSlot::numberOf(story)));
    player.passUntil([] { return findShown("POPUP_INTRO_EXTRO/bt_play") != nullptr; }, "the house's popup");
    player.tapIfReachable("POPUP_INTRO_EXTRO/bt_play");
}

const std::vector<Scene>& scenes()
{
    static const std::vector<Scene> all{
        {"the title menu", 0, [](const CampaignPlayer&) {}},
        {"the map of chapter 1", 2, [](const CampaignPlayer& player) { player.reachMap(); }},
        {"the map of chapter 2", 15, [](const CampaignPlayer& player) { player.reachMap(); }},
        {"the board of level 2", 1, [](const CampaignPlayer& player) { player.enterLevel(2); }},
        {"the tutorial popup of level 2", 1,
         [](const CampaignPlayer& player) {
             enterHouse(player, 2);
             player.passUntil([] { return CTutoManager::getInstance().isPlaying(); }, "the tutorial");
         }},
    };
    return all;
}

class LeftAlone : public WindowBenchmark, public testing::WithParamInterface<std::size_t> {};

// The harness prepares the save and finds the way, then the window program takes it.
TEST_P(LeftAlone, WindowProgram)
{
    const Scene& scene = scenes().at(GetParam());
    prepareSave(scene.won);
    WindowRoute route(*game);
    launch();
    scene.reach(player);
    frames(ENTRANCE_FRAMES);
    route.arrive(*game);
    shot(fmt::format("harness {}", scene.name));

    Process window(windowCommand());
    route.follow(display);
    const double share = shareOfACore(window);
    shotOfDisplay(window, fmt::format("window {}", scene.name));
    report(fmt::format("Window program left alone on {}{}", scene.name, variantName()),
           fmt::format("{:.1f} % of a core, after {} taps", share, route.tapCount()));
}

INSTANTIATE_TEST_SUITE_P(Scenes, LeftAlone, testing::Range<std::size_t>(0, 5));

} // namespace
} // namespace plumwick
