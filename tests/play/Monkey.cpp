/*
 * Turns dice rolls into input for a running game, one input for each call of act(), followed by a
 * pause of random length. A mood, which lasts for a number of inputs, sets how long the pauses may
 * be and how often a tap follows the way to a win instead of chance. The choices here are drawn
 * from the one Dice that the caller hands over, so adding, removing or reordering a roll changes
 * the whole run after it. Inputs are written to a short trail as they are made, which describe()
 * joins with the screens now shown.
 */
#include "Monkey.h"

#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/level/CLevelView.h"
#include "client/display/map/MapSlot.h"
#include "framework/display/CLayerManager.h"
#include "host/headless/HeadlessGame.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyEvent.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "support/BoardPlayer.h"
#include "support/Dice.h"
#include "support/StageSearch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace plumwick {
namespace {

constexpr std::size_t TRAIL_LENGTH = 40;
constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

// The outermost clips at or below an object.
void collectScreens(DisplayObject& object, std::vector<std::string>& screens)
{
    if (!object.isShown()) {
        return;
    }
    if (!object.symbol().empty()) {
        screens.push_back(object.symbol());
    } else if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            collectScreens(*child, screens);
        }
    }
}

std::vector<std::string> screensShown()
{
    std::vector<std::string> screens;
    collectScreens(app().stage(), screens);
    collectScreens(app().stage().overlay(), screens);
    return screens;
}

// Builds the path from the root down and leaves out objects with neither symbol nor name, so a
// button in a nameless container in MAP reads "/MAP/bt_settings".
std::string pathOf(const DisplayObject& object)
{
    const std::string& label = object.symbol().empty() ? object.name() : object.symbol();
    const std::string above = object.parent() != nullptr ? pathOf(*object.parent()) : "";
    return label.empty() ? above : above + "/" + label;
}

} // namespace

void Monkey::act()
{
    // A new Monkey has no inputs left and so picks a mood at once. The input that changes the mood
    // is not counted: a roll of 20 lasts for 21 inputs.
    if (--m_mood.inputsLeft < 0) {
        changeMood();
    }
    // Without this an inactive game would mostly wait for the rare roll that switches it back.
    if (!app().isActive() && m_dice.chance(50)) {
        switchLifecycle();
    } else if (m_dice.chance(m_mood.skill)) {
        tapSensibly();
    } else {
        actAtRandom();
    }
    m_game->frames(m_dice.between(0, m_mood.longestPause));
    for (std::string& screen : screensShown()) {
        m_screensSeen.insert(std::move(screen));
    }
}

std::string Monkey::describe() const
{
    return fmt::format("{}\non the screen: {}", fmt::join(m_trail, "\n"), fmt::join(screensShown(), " "));
}

void Monkey::changeMood()
{
    m_mood.longestPause = m_dice.oneOf({1, 3, 8, 20});
    // The 0 stands twice, so half of the moods are blind.
    m_mood.skill = m_dice.oneOf({0, 0, 30, 100});
    m_mood.inputsLeft = m_dice.between(20, 200);
}

void Monkey::actAtRandom()
{
    // Each limit is the upper end of its band, so they must rise: 55 in 100 are aimed taps, 15 go
    // anywhere, 12 are double, 8 are drags, and the last five kinds have 2 each.
    const int roll = m_dice.between(1, 100);
    if (roll <= 55) {
        tap(aimedPoint());
    } else if (roll <= 70) {
        tap(anyPoint());
    } else if (roll <= 82) {
        tapTwice();
    } else if (roll <= 90) {
        drag();
    } else if (roll <= 92) {
        pressKey();
    } else if (roll <= 94) {
        switchLifecycle();
    } else if (roll <= 96) {
        switchNetwork();
    } else if (roll <= 98) {
        jumpCalendar();
    } else {
        upsetSandbox();
    }
}

void Monkey::tap(Point position)
{
    // The note comes before the tap, which may remove its target or bring the failure that the
    // trail has to explain.
    note("tap " + pathOf(app().stage().touchTarget(position)));
    m_game->tap(position);
}

void Monkey::tapTwice()
{
    const Point position = aimedPoint();
    tap(position);
    // With up to 3 frames in between, the second tap may meet what the first one has just opened.
    m_game->frames(m_dice.between(0, 3));
    tap(position);
}

// The finger stays down while frames pass, so what it pressed may go before it lifts.
void Monkey::drag()
{
    const Point start = aimedPoint();
    note("drag from " + pathOf(app().stage().touchTarget(start)));
    Input& input = app().input();
    input.move(start);
    input.down(start);
    Point position = start;
    for (int moves = m_dice.between(1, 4); moves > 0; --moves) {
        // The steps add up and are not held to the screen, so the finger may also leave it.
        position = {position.x + m_dice.between(-150, 150), position.y + m_dice.between(-150, 150)};
        input.move(position);
        m_game->frames(m_dice.between(0, 2));
    }
    // Lifting at the start makes the drag end where it began, on whatever is there by now.
    input.up(m_dice.chance(30) ? start : position);
}

void Monkey::pressKey()
{
    const int code = m_dice.between(8, 123);
    note(fmt::format("key {}", code));
    app().input().key(KeyEvent(code, m_dice.chance(20), m_dice.chance(20)));
}

void Monkey::tapSensibly()
{
    note("a sensible tap");
    if (CampaignPlayer::isOnIdleMap()) {
        const int slot = MapSlot::numberOf(CCtrlMyData::getInstance().getMyidStory());
        m_player.tapIfReachable(m_dice.chance(90) ? fmt::format("marker_{}", slot) : "GRID_MAP/bt_next");
    } else if (!m_player.tapIfReachable("POPUP_INTRO_EXTRO/bt_play") && !m_player.tapWayOn() &&
               BoardPlayer::isRunning()) {
        tapNextTileOfSolution();
    }
}

void Monkey::tapNextTileOfSolution()
{
    const BoardPlayer board{m_game};
    const std::string& levelId = CCtrlMyData::getInstance().getCurrentLevelId();
    if (app().isActive()) {
        board.settle();
    }
    // Frames pass while the board settles and the level may end in them, so this is asked again
    // before the tiles are read.
    if (!BoardPlayer::isRunning()) {
        return;
    }
    const auto cells = BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelById(levelId));
    // Tiles already gone or selected are passed over, so repeated calls work through the solution
    // in its order.
    const auto next = std::ranges::find_if(cells, [](Cell cell) {
        return !BoardPlayer::tile(cell).isDeleted && !BoardPlayer::tile(cell).selected();
    });
    if (next != cells.end()) {
        board.tap(*next);
    }
}

void Monkey::switchLifecycle()
{
    note(app().isActive() ? "deactivate" : "activate");
    app().setActive(!app().isActive());
}

void Monkey::switchNetwork()
{
    const NetworkType type = m_dice.oneOf({NetworkType::NONE, NetworkType::MOBILE, NetworkType::WIFI});
    note(type == NetworkType::NONE ? "go offline" : "go online");
    m_game->setNetwork(type);
}

// More often forwards than backwards, so that barriers open and daily bonuses come.
void Monkey::jumpCalendar()
{
    const int reach = m_dice.oneOf({60, HOUR, DAY, 3 * DAY, 30 * DAY});
    // A reach of one hour gives from -3600 to 7200 seconds.
    const int seconds = m_dice.between(-reach, 2 * reach);
    note(fmt::format("skip {} s", seconds));
    m_game->skipCalendar(seconds);
}

void Monkey::upsetSandbox()
{
    using enum SandboxScript::Behaviour;
    const char* request = m_dice.oneOf({"login", "permissions", "invitation", "page", "friends", "graph",
                                        "twitter", "mail", "sms", "signIn", "advertisements", "rating"});
    // Repeated entries are weights: NORMAL has 3 chances in 8, SUCCEED 2, and the others 1 each.
    const auto behaviour = m_dice.oneOf({NORMAL, NORMAL, NORMAL, SUCCEED, SUCCEED, CANCEL, FAIL, ABSENT});
    note(fmt::format("sandbox.{} = {}", request, static_cast<int>(behaviour)));
    SandboxScript::current().set(request, behaviour);
}

Point Monkey::anyPoint()
{
    const PixelSize screen = app().stage().screenSize();
    return {static_cast<double>(m_dice.below(screen.width)),
            static_cast<double>(m_dice.below(screen.height))};
}

Point Monkey::aimedPoint()
{
    std::vector<const DisplayObject*> candidates = shownTapListeners();
    while (!candidates.empty()) {
        // The drawn candidate is swapped to the end, where it can be dropped cheaply if it has no
        // point to touch. This needs oneOf to answer a reference into the vector.
        std::swap(m_dice.oneOf(candidates), candidates.back());
        if (const std::optional<Point> position = touchPointOf(*candidates.back())) {
            return *position;
        }
        candidates.pop_back();
    }
    return anyPoint();
}

void Monkey::note(const std::string& input)
{
    m_trail.push_back(fmt::format("frame {}: {}", m_game->frameCount(), input));
    // One entry is added at a time, so dropping one is enough to keep the limit.
    if (m_trail.size() > TRAIL_LENGTH) {
        m_trail.pop_front();
    }
}

} // namespace plumwick
