/*
 * Dresses one level's two clips on the map page, the container of its house and its marker. The
 * constructor blanks both, and the caller then builds a house and, as needed, adds badges, the
 * arrow and taps. A house must be built before the arrow is shown, since the arrow is a child of
 * the house clip. Each build puts a new clip in place of the last.
 */
#include "client/display/map/MapSlot.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

#include <algorithm>
#include <array>

namespace plumwick {

namespace {

// Both in the order of their clips' frames.
constexpr std::array OBJECTIVES{Constants::GAMEPLAY_CLEAR_BOARD, Constants::GAMEPLAY_DESTROY_WALL,
                                Constants::GAMEPLAY_BOMBES};
// The position here gives both the medal's number and its frame, so the order must not change.
constexpr std::array BADGES{Constants::TYPE_BADGE_BASE, Constants::TYPE_BADGE_BOOSTER,
                            Constants::TYPE_BADGE_HIT};

constexpr std::string_view POSITION_MARKER = "position_marker";
constexpr double POSITION_MARKER_SCALE = 2;
constexpr double BOB_HEIGHT = 45;
constexpr int BOB_FRAMES = 15;

Clip& medalOf(const Clip& marker, int number)
{
    return marker.clip("medal_" + std::to_string(number));
}

} // namespace

// The remainder is 0 for a chapter's last level, which belongs in slot 15: story 31 gives 1, story
// 30 gives 15.
int MapSlot::numberOf(int story)
{
    const int number = story % Constants::LEVELS_PER_CHAPTER;
    return number == 0 ? Constants::LEVELS_PER_CHAPTER : number;
}

Clip& MapSlot::containerOf(const Clip& page, int number)
{
    return page.clip("level_" + std::to_string(number));
}

// The level is kept by reference, so it must outlive the slot as the page does.
MapSlot::MapSlot(const Clip& page, const CLevelDescClient& level)
    : m_level(level),
      m_container(containerOf(page, numberOf(level.idStory))),
      m_marker(page.clip("marker_" + std::to_string(numberOf(level.idStory))))
{
    m_container.removeChildren();
    m_container.setTakesTouches(false);
    m_marker.setTakesTouches(false);
    CToolsClient::setText(m_marker.text("txt"), std::to_string(level.idStory));
    for (int number = 1; number <= Constants::BADGES_PER_LEVEL; ++number) {
        medalOf(m_marker, number).setVisible(false);
    }
}

bool MapSlot::isLast() const
{
    return numberOf(m_level.idStory) == Constants::LEVELS_PER_CHAPTER;
}

void MapSlot::build(House house)
{
    if (m_house) {
        m_house->removeFromParent();
    }
    m_house = CResourceManager::createClip(symbolOf(house));
    // The cat's flag lies one clip deeper than the dogs'.
    if (house == House::CAT) {
        raiseFlag(m_house->clip("cat_house_cont.flag_objective"));
    } else {
        raiseFlag(m_house->clip("flag_objective"));
    }
    if (house == House::DOG_OPEN) {
        // The open house comes with its arrow, which stays hidden until `showPositionMarker`.
        m_house->child(POSITION_MARKER).setVisible(false);
    }
    m_container.addChild(m_house);
}

void MapSlot::buildUntilAnimation(House house)
{
    build(house);
    // The name goes on after the build, which has just made a new clip.
    m_house->setName("house_dog");
}

void MapSlot::buildSettled()
{
    build(House::CAT);
    // Stopping at this label skips the house's rise from the ground.
    m_house->stopAt("house_deployed");
}

void MapSlot::showPositionMarker()
{
    DisplayObject& marker = m_house->child(POSITION_MARKER);
    marker.setVisible(true);
    marker.setScale(POSITION_MARKER_SCALE);
    playAnimPosMarker(BOB_HEIGHT);
}

void MapSlot::showBadges()
{
    int number = 0;
    for (const std::string_view badge : BADGES) {
        Clip& medal = medalOf(m_marker, ++number);
        medal.stopAt(number);
        medal.setVisible(CCtrlMyData::getInstance().owns(badge, m_level.id));
    }
}

void MapSlot::acceptTaps(const Callback<>& onTap)
{
    for (Clip* target : {&m_container, &m_marker}) {
        target->setTouchable(true);
        target->setHandCursor(true);
        // Each listener takes its own copy of the callback, as the caller's may be gone by the
        // time of a tap.
        target->listen(TouchEvent::TAP, this, [onTap] { onTap(); });
    }
}

std::string_view MapSlot::symbolOf(House house) const
{
    if (house == House::CAT) {
        return "CAT_HOUSE_01";
    }
    if (house == House::DOG_OPEN) {
        return isLast() ? "DOG_CASTLE_01_OPEN" : "DOG_HOUSE_01_OPEN";
    }
    return isLast() ? "DOG_CASTLE_01_CLOSE" : "DOG_HOUSE_01_CLOSE";
}

void MapSlot::raiseFlag(Clip& flag) const
{
    const auto objective = std::ranges::find(OBJECTIVES, m_level.objective().type);
    if (objective != OBJECTIVES.end()) {
        // Frames count from 1, so the second objective, at index 1, stops at frame 2. An objective
        // outside the list leaves the flag as it is.
        flag.stopAt(static_cast<int>(objective - OBJECTIVES.begin()) + 1);
    }
}

// Each leg starts from the marker's current height and ends by starting the opposite one: from y
// 100, a rise of 45 leads to 55, then -45 leads back to 100.
void MapSlot::playAnimPosMarker(double rise)
{
    DisplayObject& marker = m_house->child(POSITION_MARKER);
    CTweenerAnimator animator(marker);
    animator.addKeys("y", {{0, marker.y()}, {BOB_FRAMES, marker.y() - rise, {}, EASE_IN_OUT_QUART}});
    animator.process({this, [this, rise] { playAnimPosMarker(-rise); }});
}

} // namespace plumwick
