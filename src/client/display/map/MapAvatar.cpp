/*
 * Moves the page's own "avatar_cont" clip, either at once to a slot or in a short walk to a point.
 */
#include "client/display/map/MapAvatar.h"

#include "framework/display/fx/CTweenerAnimator.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr int WALK_FRAMES = 15;

} // namespace

MapAvatar::MapAvatar(const Clip& page) : m_clip(page.clip("avatar_cont"))
{
    m_clip.setTakesTouches(false);
}

bool MapAvatar::isOnPage() const
{
    // The page's clip may be visible before it has a slot, so visibility alone is not enough.
    return m_isPlaced && m_clip.visible();
}

Point MapAvatar::position() const
{
    return {m_clip.x(), m_clip.y()};
}

Container& MapAvatar::pictureHolder() const
{
    return m_clip.clip("avatar_img");
}

// Leaves visibility alone: a hidden figure stays hidden.
void MapAvatar::standOn(const DisplayObject& slot)
{
    m_isPlaced = true;
    m_clip.setPosition(slot.x(), slot.y());
    m_clip.setScaleX(slot.scaleX());
    m_clip.setScaleY(slot.scaleY());
    m_clip.setRotation(slot.rotation());
}

// Takes 15 frames whatever the distance, and keeps the scale and rotation of the slot it leaves.
void MapAvatar::walkTo(Point goal, Callback<> onArrived)
{
    CTweenerAnimator animator(m_clip);
    animator.addKeys("x", {{0, m_clip.x()}, {WALK_FRAMES, goal.x}});
    animator.addKeys("y", {{0, m_clip.y()}, {WALK_FRAMES, goal.y}});
    animator.process(std::move(onArrived));
}

void MapAvatar::hide()
{
    m_clip.setVisible(false);
}

} // namespace plumwick
