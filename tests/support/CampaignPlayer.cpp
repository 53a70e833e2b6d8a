/*
 * Steers the game from screen to screen by looking at the stage every few frames and tapping what
 * a touch can reach. The central loop is passUntil: it checks its condition, taps at most one way
 * on, lets frames pass and throws after too many looks. Reaching the map builds on it and may quit
 * a level; entering a level first reaches the map, opens the barrier if need be and travels to the
 * chapter. The board itself is left to BoardPlayer.
 */
#include "support/CampaignPlayer.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/map/CMapView.h"
#include "client/display/map/MapSlot.h"
#include "client/tuto/CTutoManager.h"
#include "framework/display/CLayerManager.h"
#include "host/headless/HeadlessGame.h"
#include "runtime/display/ScreenPreparation.h"
#include "support/BoardPlayer.h"
#include "support/StageSearch.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace plumwick {
namespace {

// With 720 looks, a wait lasts at most 3600 frames.
constexpr int FRAMES_BETWEEN_LOOKS = 5;
// Two minutes of play.
constexpr int MOST_LOOKS = 720;
constexpr int MOST_FLIGHTS = 10;
// In seconds: 30 days.
constexpr double LONGER_THAN_ANY_BARRIER = 30 * 24 * 3600;

// The first of these that a touch can reach is the way on.
constexpr std::array WAYS_ON{
    "sheet_cancel",
    "sheet_accept",
    "LAYER_TUTO/bt_empty",
    "LAYER_TUTO/bt_next",
    "POPUP_QUIT/bt_quit",
    "POPUP_UNLOCK_CHAPTER/bt_continue",
    "bt_close",
    "bt_ok",
    "LAYER_TUTO/bt_continue",
    "MENU/bt_play",
};

const Container* layer(std::string_view name)
{
    return CLayerManager::getInstance().getLayer(name);
}

bool isEmpty(std::string_view layerName)
{
    return layer(layerName)->childCount() == 0;
}

int chapterOnMap()
{
    return CChapterData::numberOf(CCtrlMyData::getInstance().getCurrentChapterId()).value();
}

bool isOpen(int chapter)
{
    // The first chapter counts as open without being owned.
    return chapter == 1 ||
           CCtrlMyData::getInstance().owns(Constants::TYPE_CHAPTER, CChapterData::idOf(chapter));
}

} // namespace

bool CampaignPlayer::isOnIdleMap()
{
    const DisplayObject* page = findShown("GRID_MAP");
    // The grid's parent must be the map view; the cast to a reference throws if it is not.
    if (page == nullptr || dynamic_cast<const CMapView&>(*page->parent()).locked()) {
        return false;
    }
    // Empty layers alone are not enough: the settings button must also have a point that a touch
    // reaches.
    const DisplayObject* settings = findShown("MAP/bt_settings");
    return isEmpty(Constants::LAYER_POPUP) && isEmpty(Constants::LAYER_TUTO) && settings != nullptr &&
           touchPointOf(*settings).has_value();
}

bool CampaignPlayer::hasLevelsLeft()
{
    // The story number is that of the next level to win, so it exceeds the last one when all are
    // won.
    return CCtrlMyData::getInstance().getMyidStory() <= CCtrlMapData::getInstance().lastStory();
}

void CampaignPlayer::reachMap() const
{
    passUntil(isOnIdleMap, "the map", Board::GIVEN_UP);
}

void CampaignPlayer::enterLevel(int story) const
{
    reachMap();
    // If a chapter had 15 levels, story 15 would give chapter 1 and story 16 chapter 2.
    const int chapter = (story - 1) / Constants::LEVELS_PER_CHAPTER + 1;
    if (!isOpen(chapter)) {
        // The barrier belongs to the chapter before the one it shuts off.
        openBarrierOf(chapter - 1);
    }
    travelTo(chapter);

    const std::string goal = "level " + std::to_string(story);
    if (!tapIfReachable("marker_" + std::to_string(MapSlot::numberOf(story)))) {
        throw std::runtime_error("the house of " + goal + " is covered");
    }
    // The loop's condition does the tapping, so the loop ends with Play already tapped.
    for (int looks = 0; !tapIfReachable("POPUP_INTRO_EXTRO/bt_play"); ++looks) {
        if (looks == MOST_LOOKS) {
            throw std::runtime_error("the house of " + goal + " does not open");
        }
        m_game->frames(FRAMES_BETWEEN_LOOKS);
    }
    // The board may be free to touch while a tutorial is still playing, so both are checked. The
    // wait taps the tutorial's buttons meanwhile.
    passUntil([] { return !CTutoManager::getInstance().isPlaying() && BoardPlayer::takesTaps(); }, goal);
}

void CampaignPlayer::winLevel(int story) const
{
    enterLevel(story);
    BoardPlayer{m_game}.playSolution(*CCtrlMapData::getInstance().getLevelByIdStory(story));
}

void CampaignPlayer::winNextLevel() const
{
    reachMap();
    const int story = CCtrlMyData::getInstance().getMyidStory();
    winLevel(story);
    passUntil(isOnIdleMap, "the map");
    // The number was read before play, so a win must have raised it by exactly one.
    if (CCtrlMyData::getInstance().getMyidStory() != story + 1) {
        throw std::runtime_error("level " + std::to_string(story) + " was not won");
    }
}

void CampaignPlayer::passUntil(const std::function<bool()>& condition, std::string_view goal) const
{
    passUntil(condition, goal, Board::KEPT);
}

void CampaignPlayer::passUntil(const std::function<bool()>& condition, std::string_view goal,
                               Board board) const
{
    for (int looks = 0; !condition(); ++looks) {
        if (looks == MOST_LOOKS) {
            throw std::runtime_error("no taps lead to " + std::string(goal));
        }
        // A player waits for the next screen rather than tapping the one going.
        if (!ScreenPreparation::anyUnderWay() && !tapWayOn() && board == Board::GIVEN_UP) {
            // Comes last, when no way on could be tapped and the level may be given up. If a quit
            // popup follows, a later look finds its button among the ways on.
            tapIfReachable("bt_quit");
        }
        m_game->frames(FRAMES_BETWEEN_LOOKS);
    }
}

bool CampaignPlayer::tapWayOn() const
{
    // The search stops at the first tap made, so the order of the list is its priority: with both
    // sheet buttons in reach, cancel wins over accept.
    return std::ranges::any_of(WAYS_ON, [this](const char* path) { return tapIfReachable(path); });
}

void CampaignPlayer::travelTo(int chapter) const
{
    for (int flights = 0; chapterOnMap() != chapter; ++flights) {
        if (flights == MOST_FLIGHTS) {
            throw std::runtime_error("no flight leads to chapter " + std::to_string(chapter));
        }
        // The direction is chosen afresh for each flight, from the chapter the map shows after the
        // last one.
        tapIfReachable(chapterOnMap() < chapter ? "GRID_MAP/bt_next" : "GRID_MAP/bt_previous");
        reachMap();
    }
}

// The first visit starts the countdown, unless there are badges enough.
void CampaignPlayer::openBarrierOf(int chapter) const
{
    travelTo(chapter);
    for (int visits = 0; !isOpen(chapter + 1); ++visits) {
        if (visits == 2) {
            throw std::runtime_error("the barrier of chapter " + std::to_string(chapter) + " stays shut");
        }
        // The first visit skips nothing (0 times 30 days), the second skips 30 days. If the
        // chapter is still shut after both, the loop throws.
        m_game->skipCalendar(visits * LONGER_THAN_ANY_BARRIER);
        tapIfReachable("GRID_MAP/bt_next");
        reachMap();
    }
}

bool CampaignPlayer::tapIfReachable(std::string_view path) const
{
    const DisplayObject* object = findShown(path);
    const std::optional<Point> position = object != nullptr ? touchPointOf(*object) : std::nullopt;
    if (position) {
        m_game->tap(*position);
    }
    // True means that a tap was sent, not that it had any effect.
    return position.has_value();
}

} // namespace plumwick
