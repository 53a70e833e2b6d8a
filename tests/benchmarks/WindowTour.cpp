// A tour of the screens that a player meets, each shown by the real window program, for `scripts/window-tour`
// (docs/window-tour.md has more).
//
// At each stop the harness prepares a save and finds the way there by taps. It takes the way again at the
// window's pace and draws the frames that follow its arrival, each of them anew, into a range. The window
// program then starts on the same save and is given the same taps, and its display is read again and again
// until it shows a picture inside the range: what lies outside is stale, missing or painted in the wrong
// place. The stops that show something chosen at random are only looked at.
//
// With PLUMWICK_SHOTS, each stop leaves NN-NAME-window.png (the window's picture nearest to the range),
// NN-NAME-harness.png (the harness's drawing nearest to that picture) and NN-NAME-outside.png (the picture
// dimmed, what lies outside in magenta).

#include "PictureRange.h"
#include "Preloader.h"
#include "WindowBenchmark.h"
#include "WindowRoute.h"
#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/level/CLevelView.h"
#include "client/display/map/MapSlot.h"
#include "client/tuto/CTutoManager.h"
#include "framework/display/CLayerManager.h"
#include "host/sdl/SdlImageCodec.h"
#include "runtime/display/Stage.h"
#include "support/BoardPlayer.h"
#include "support/Tutorials.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

// Two seconds: every loop of the art, the flags' and the title's, comes round in them.
constexpr int STILL_SPAN = 60;
constexpr auto BETWEEN_LOOKS = 150ms;
// After the latest time the route allows, in case the window was slower still.
constexpr auto LAST_CHANCE = 2s;
constexpr int CELEBRATION_FRAMES = 25;

class WindowTour;

// What the harness's player has done before the tour reaches the stop.
struct Save {
    int won = 0;
    std::function<void()> prepare = {};
    bool bonusTaken = true;
};

struct Stop {
    const char* name;
    Save save;
    // From the title menu, on the harness, to the moment shown.
    std::function<void(WindowTour&)> way;
    // The frames after the arrival over which the screen may change; fewer where it soon moves on.
    int span = STILL_SPAN;
    // What the screen shows is chosen at random, so the window's picture is only kept.
    bool compared = true;
};

class WindowTour : public WindowBenchmark, public testing::WithParamInterface<std::size_t> {
public:
    static const std::vector<Stop>& stops();

protected:
    static std::vector<Stop> titleStops();
    static std::vector<Stop> firstStops();
    static std::vector<Stop> mapStops();
    static std::vector<Stop> levelStops();
    static std::vector<Stop> endStops();

protected:
    PictureRange drawRange(int span);
    // The picture of the window nearest to the range, from the soonest moment on.
    PictureRange::Outside nearestPicture(const WindowRoute& route, const PictureRange& range,
                                         Image& picture) const;
    std::string fileName(const std::string& what) const;
    // The harness's drawing nearest to the window's picture, the picture, and what lies outside the range.
    void keepShots(const PictureRange& range, const Image& picture,
                   const PictureRange::Outside& outside) const;

    // The ways.
    void open(const std::string& button, const std::string& popup);
    void settleOnMap();
    void settleOnBoard(int story);
    void openHouse(int story);
    void startLevel(int story);
    void tapTutorial();
    void waitForTutorial();
    void winLevel(int story);
    void loseByBomb(int story);
    void joinFirstPairs(int story, std::size_t pairs);

    BoardPlayer board{game};

private:
    // With PLUMWICK_SHOTS, the range's drawings as PNG files.
    std::vector<std::string> m_drawings;
};

void WindowTour::open(const std::string& button, const std::string& popup)
{
    tap(button);
    await(popup);
}

void WindowTour::settleOnMap()
{
    player.reachMap();
    frames(ENTRANCE_FRAMES);
}

void WindowTour::settleOnBoard(int story)
{
    player.enterLevel(story);
    frames(ENTRANCE_FRAMES);
}

void WindowTour::openHouse(int story)
{
    player.reachMap();
    player.tapIfReachable("marker_" + std::to_string(MapSlot::numberOf(story)));
    await("POPUP_INTRO_EXTRO/bt_play");
}

// Up to the loading screen, whose tip was drawn at random.
void WindowTour::startLevel(int story)
{
    openHouse(story);
    tap("POPUP_INTRO_EXTRO/bt_play");
    await("LOADING_LEVEL");
}

void WindowTour::tapTutorial()
{
    tapTutorialOn(*game);
    frames(ENTRANCE_FRAMES);
}

void WindowTour::waitForTutorial()
{
    ASSERT_TRUE(waitUntil([] { return CTutoManager::getInstance().isPlaying(); }));
    frames(ENTRANCE_FRAMES);
}

void WindowTour::winLevel(int story)
{
    player.enterLevel(story);
    board.playSolution(*CCtrlMapData::getInstance().getLevelByIdStory(story));
}

// Selects and deselects one tile until the bomb goes off.
void WindowTour::loseByBomb(int story)
{
    player.enterLevel(story);
    const auto anyFreeTile = [] {
        const std::vector<FaceTile> tiles = BoardPlayer::view().tiles().faceTiles();
        return std::ranges::find(tiles, false, &FaceTile::frozen)->cell;
    };
    while (BoardPlayer::isRunning()) {
        board.play({anyFreeTile()});
    }
    await("POPUP_LOSE/bt_ok");
}

void WindowTour::joinFirstPairs(int story, std::size_t pairs)
{
    std::vector<Cell> cells = BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelByIdStory(story));
    cells.resize(2 * pairs);
    board.play(cells);
    frames(ENTRANCE_FRAMES);
}

// The symbols shown on each layer, such as "LAYER_POPUP: POPUP_QUIT", which tell one screen from another.
std::string shownSymbols()
{
    std::string symbols;
    const std::function<void(const DisplayObject&, int)> list = [&](const DisplayObject& object, int depth) {
        const auto* container = dynamic_cast<const Container*>(&object);
        if (!object.visible() || container == nullptr) {
            return;
        }
        for (const Ref<DisplayObject>& child : container->children()) {
            if (!child->visible()) {
                continue;
            }
            if (!child->symbol().empty()) {
                symbols += " " + child->symbol();
            } else if (depth < 2) {
                list(*child, depth + 1);
            }
        }
    };
    for (const Ref<DisplayObject>& layer : CLayerManager::getInstance().globalContainer().children()) {
        symbols += "; " + layer->name() + ":";
        list(*layer, 0);
    }
    return symbols;
}

void spendChapterOnesBadges()
{
    CCtrlMyData& player = CCtrlMyData::getInstance();
    player.addResource(CGameResource::of(Constants::TYPE_LEVEL, "chap1_15", 1));
    player.spend({CGameResource::of("badge", "chap1", 20)});
}

// The title menu and what opens from it.
std::vector<Stop> WindowTour::titleStops()
{
    using Tour = WindowTour;
    return {
        {"title-menu", {2}, [](Tour&) {}},
        {"title-settings", {2}, [](Tour& t) { t.open("MENU/bt_settings", "POPUP_SETTINGS"); }},
        {"credits",
         {2},
         [](Tour& t) {
             t.tap("MENU/bt_settings");
             t.awaitAndTap("POPUP_SETTINGS/bt_credit");
             t.await("POPUP_CREDITS");
         }},
        {"title-invite", {2}, [](Tour& t) { t.open("MENU/bt_invite", "POPUP_SHARE_INVITE"); }},
        {"not-logged-in",
         {2},
         [](Tour& t) {
             t.tap("MENU/bt_invite");
             t.awaitAndTap("POPUP_SHARE_INVITE/bt_fb");
             t.await("POPUP_CONNECTION");
         }},
        {"no-twitter",
         {2},
         [](Tour& t) {
             t.tap("MENU/bt_invite");
             t.awaitAndTap("POPUP_SHARE_INVITE/bt_twitter");
             t.await("POPUP_TWITTER");
         }},
        {"connect-sheet", {2}, [](Tour& t) { t.open("MENU/bt_fb", "sheet"); }},
        {"leaderboard-sheet", {2}, [](Tour& t) { t.open("MENU/bt_google_play", "sheet"); }},
    };
}

// A new player's first steps.
std::vector<Stop> WindowTour::firstStops()
{
    using Tour = WindowTour;
    return {
        {"welcome-dialogue",
         {0},
         [](Tour& t) {
             t.tap("MENU/bt_play");
             t.waitForTutorial();
         }},
        {"first-house-lesson",
         {0},
         [](Tour& t) {
             t.tap("MENU/bt_play");
             t.waitForTutorial();
             for (int line = 0; line < 3; ++line) {
                 t.tapTutorial();
             }
         }},
        {"first-pair-lesson",
         {0},
         [](Tour& t) {
             t.tap("MENU/bt_play");
             t.waitForTutorial();
             passTutorials(*t.game);
             t.awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
             t.waitForTutorial();
         }},
    };
}

// The maps, and the story told on them.
std::vector<Stop> WindowTour::mapStops()
{
    using Tour = WindowTour;
    return {
        {"map-chapter-1", {2}, [](Tour& t) { t.settleOnMap(); }},
        {"map-chapter-2", {15}, [](Tour& t) { t.settleOnMap(); }},
        {"map-chapter-3", {30}, [](Tour& t) { t.settleOnMap(); }},
        {"map-chapter-4", {45}, [](Tour& t) { t.settleOnMap(); }},
        {"map-chapter-5", {60}, [](Tour& t) { t.settleOnMap(); }},
        {"map-chapter-6", {75}, [](Tour& t) { t.settleOnMap(); }},
        {"boss-dialogue",
         {15},
         [](Tour& t) {
             t.tap("MENU/bt_play");
             t.waitForTutorial();
         }},
        {"map-settings",
         {2},
         [](Tour& t) {
             t.player.reachMap();
             t.open("MAP/bt_settings", "POPUP_SETTINGS");
         }},
        {"map-invite",
         {2},
         [](Tour& t) {
             t.player.reachMap();
             t.open("MAP/bt_invite", "POPUP_SHARE_INVITE");
         }},
        {"daily-bonus", {3, {}, false}, [](Tour& t) { t.open("MENU/bt_play", "POPUP_BINGO/card_1"); }},
        {"daily-bonus-won",
         {3, {}, false},
         [](Tour& t) {
             t.tap("MENU/bt_play");
             t.awaitAndTap("POPUP_BINGO/card_1");
             t.await("POPUP_BINGO/bt_valid");
         },
         STILL_SPAN,
         false},
        {"daily-bonus-taken",
         {3},
         [](Tour& t) {
             t.player.reachMap();
             t.open("MAP/bt_bingo", "POPUP_BINGO");
         }},
        {"zeppelin", {14, spendChapterOnesBadges}, [](Tour& t) { t.settleOnMap(); }},
        {"barrier-popup",
         {14, spendChapterOnesBadges},
         [](Tour& t) {
             t.player.reachMap();
             t.open("zeppelin_barrier/zep_graph", "POPUP_UNLOCK_CHAPTER");
         }},
        {"flight",
         {15},
         [](Tour& t) {
             t.player.reachMap();
             t.tap("GRID_MAP/bt_previous");
             ASSERT_TRUE(t.waitFor("LOADING_CHAPTER"));
             t.frames(10);
         },
         10},
        {"coming-soon",
         {90},
         [](Tour& t) {
             t.player.reachMap();
             t.open("zeppelin_barrier/zep_graph", "POPUP_END");
         }},
    };
}

// Into a level.
std::vector<Stop> WindowTour::levelStops()
{
    using Tour = WindowTour;
    return {
        {"level-popup", {7}, [](Tour& t) { t.openHouse(8); }},
        {"loading-tip", {7}, [](Tour& t) { t.startLevel(8); }, STILL_SPAN, false},
        {"objective-card",
         {7},
         [](Tour& t) {
             t.startLevel(8);
             t.await("POPUP_OBJECTIVES");
         },
         20},
        {"board", {7}, [](Tour& t) { t.settleOnBoard(8); }},
        {"hint",
         {7},
         [](Tour& t) {
             t.player.enterLevel(8);
             t.tap("booster_on");
             t.frames(ENTRANCE_FRAMES);
         }},
        {"pair-joining",
         {7},
         [](Tour& t) {
             t.player.enterLevel(8);
             const std::vector<Cell> solution =
                 BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelByIdStory(8));
             t.board.tap(solution.at(0));
             t.frames(2);
             t.board.tap(solution.at(1));
             t.frames(4);
         },
         8},
        {"five-pairs-joined",
         {7},
         [](Tour& t) {
             t.player.enterLevel(8);
             t.joinFirstPairs(8, 5);
         }},
        {"refused-pair",
         {3},
         [](Tour& t) {
             t.player.enterLevel(3);
             t.board.play({{0, 1}});
             t.board.tap({1, 1});
             t.frames(8);
         },
         10},
        {"quit-popup",
         {7},
         [](Tour& t) {
             t.player.enterLevel(8);
             t.open("GAME/bt_quit", "POPUP_QUIT");
         }},
        {"level-settings",
         {7},
         [](Tour& t) {
             t.player.enterLevel(8);
             t.open("GAME/gui_options", "POPUP_SETTINGS");
         }},
        {"tutorial-popup",
         {1},
         [](Tour& t) {
             t.openHouse(2);
             t.tap("POPUP_INTRO_EXTRO/bt_play");
             t.waitForTutorial();
         }},
        {"board-with-walls", {30}, [](Tour& t) { t.settleOnBoard(31); }},
        {"board-with-ice", {60}, [](Tour& t) { t.settleOnBoard(61); }},
        {"fullest-board", {89}, [](Tour& t) { t.settleOnBoard(90); }},
    };
}

// The ends of a play.
std::vector<Stop> WindowTour::endStops()
{
    using Tour = WindowTour;
    return {
        {"won",
         {7},
         [](Tour& t) {
             t.winLevel(8);
             ASSERT_TRUE(t.waitFor("POPUP_WIN"));
             t.frames(20);
         },
         20},
        {"won-stars",
         {7},
         [](Tour& t) {
             t.winLevel(8);
             t.await("POPUP_INTRO_EXTRO");
             t.frames(CELEBRATION_FRAMES);
         }},
        {"map-after-a-win",
         {7},
         [](Tour& t) {
             t.winLevel(8);
             t.awaitAndTap("POPUP_INTRO_EXTRO/bt_continue_share");
             t.player.reachMap();
             t.frames(ENTRANCE_FRAMES);
         }},
        {"boss-ending",
         {14},
         [](Tour& t) {
             t.winLevel(15);
             t.awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
             t.waitForTutorial();
         }},
        {"lost", {45}, [](Tour& t) { t.loseByBomb(46); }},
        {"solution-offer",
         {45},
         [](Tour& t) {
             t.loseByBomb(46);
             t.tap("POPUP_LOSE/bt_ok");
             t.await("POPUP_BUY_BOOSTER");
         }},
        {"lost-stars",
         {45},
         [](Tour& t) {
             t.loseByBomb(46);
             t.tap("POPUP_LOSE/bt_ok");
             t.awaitAndTap("POPUP_BUY_BOOSTER/bt_quit");
             t.await("POPUP_INTRO_EXTRO");
         }},
        {"solution",
         {45},
         [](Tour& t) {
             t.loseByBomb(46);
             t.tap("POPUP_LOSE/bt_ok");
             t.awaitAndTap("bt_buy_soluce");
             t.await("TILE_BOOSTER_SOLUCE");
         }},
    };
}

const std::vector<Stop>& WindowTour::stops()
{
    static const std::vector<Stop> all = [] {
        std::vector<Stop> stops;
        for (const auto& group : {titleStops, firstStops, mapStops, levelStops, endStops}) {
            std::ranges::move(group(), std::back_inserter(stops));
        }
        return stops;
    }();
    return all;
}

PictureRange WindowTour::drawRange(int span)
{
    const auto draw = [this] {
        Image drawing = game->screenshot();
        if (std::getenv("PLUMWICK_SHOTS") != nullptr) {
            m_drawings.push_back(SdlImageCodec().encodePng(drawing));
        }
        return drawing;
    };
    PictureRange range(draw());
    for (int frame = 1; frame < span; ++frame) {
        frames(1);
        range.add(draw());
    }
    range.widen();
    return range;
}

void WindowTour::keepShots(const PictureRange& range, const Image& picture,
                           const PictureRange::Outside& outside) const
{
    if (const char* folder = std::getenv("PLUMWICK_SHOTS")) {
        keep(picture, fileName("window"));
        keep(outside.marked, fileName("outside"));
        std::ofstream(std::filesystem::path(folder) / (fileName("harness") + ".png"), std::ios::binary)
            << m_drawings.at(static_cast<std::size_t>(range.nearestDrawing(picture)));
    }
}

PictureRange::Outside WindowTour::nearestPicture(const WindowRoute& route, const PictureRange& range,
                                                 Image& picture) const
{
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(route.soonest());
    const auto end = start + route.latest() +
                     std::chrono::duration<double>(1.0 * range.drawings() / Stage::FRAMES_PER_SECOND) +
                     LAST_CHANCE;
    PictureRange::Outside nearest;
    nearest.pixels = -1;
    do {
        Image screen = displayedScreen();
        PictureRange::Outside outside = range.outsideOf(screen);
        if (nearest.pixels < 0 || outside.blocks.size() < nearest.blocks.size() ||
            (outside.blocks.size() == nearest.blocks.size() && outside.pixels < nearest.pixels)) {
            nearest = std::move(outside);
            picture = std::move(screen);
        }
        std::this_thread::sleep_for(BETWEEN_LOOKS);
    } while (!nearest.blocks.empty() && std::chrono::steady_clock::now() < end);
    return nearest;
}

std::string WindowTour::fileName(const std::string& what) const
{
    return fmt::format("{:02}-{}-{}", GetParam() + 1, stops().at(GetParam()).name, what);
}

// The harness finds the way, and takes it again at the window's pace, so that the animations that began on
// the way are at the same moments.
TEST_P(WindowTour, WindowShowsWhatTheHarnessDraws)
{
    const Stop& stop = stops().at(GetParam());
    prepareSave(stop.save.won, stop.save.prepare, stop.save.bonusTaken);
    WindowRoute route(*game);
    launch();
    stop.way(*this);
    route.arrive(*game);
    const std::string arrival = shownSymbols();
    restartOnWindowSave();
    turn(Preloader::start);
    route.retrace(*game);
    ASSERT_EQ(shownSymbols(), arrival) << "the taps lead elsewhere at the window's pace";
    const PictureRange range = drawRange(stop.span);

    Process window(windowCommand());
    route.click(display);
    Image picture;
    const PictureRange::Outside outside = nearestPicture(route, range, picture);
    keepShots(range, picture, outside);
    if (stop.compared) {
        EXPECT_EQ(outside.summary(), "")
            << stop.name << variantName() << ", after " << route.tapCount() << " taps";
    }
    window.signal(SIGTERM);
    EXPECT_EQ(window.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stops, WindowTour, testing::Range<std::size_t>(0, WindowTour::stops().size()),
                         [](const auto& info) {
                             std::string name = WindowTour::stops().at(info.param).name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace plumwick
