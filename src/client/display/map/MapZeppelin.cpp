/*
 * Shows, hides and seats a passenger in the page's "zeppelin_barrier" clip, and keeps its state in
 * the clips' own visibility.
 */
#include "client/display/map/MapZeppelin.h"

#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {

namespace {

constexpr std::string_view HULL = "zeppelin.zep_anim.zep_graph";
constexpr std::string_view WAITING_LABEL = "position_wait";

} // namespace

Clip& MapZeppelin::seatOf(const Clip& airship)
{
    return airship.clip(HULL).clip("avatar_cont");
}

MapZeppelin::MapZeppelin(const Clip& page) : m_clip(page.clip("zeppelin_barrier")) {}

bool MapZeppelin::isShown() const
{
    return m_clip.visible();
}

bool MapZeppelin::hasPassenger() const
{
    // The seat keeps its own visibility while the airship is hidden, so both are checked.
    return isShown() && seatOf(m_clip).visible();
}

double MapZeppelin::x() const
{
    return m_clip.x();
}

Container& MapZeppelin::pictureHolder() const
{
    return seatOf(m_clip).clip("avatar_img");
}

void MapZeppelin::show()
{
    m_clip.setVisible(true);
}

void MapZeppelin::showWaiting()
{
    show();
    // A clip already at this label is left to run, so repeated calls do not restart it.
    if (m_clip.currentLabel() != WAITING_LABEL) {
        m_clip.playFrom(WAITING_LABEL);
    }
}

void MapZeppelin::hide()
{
    m_clip.setVisible(false);
}

// Does not show the airship itself, so `hasPassenger` stays false until `show`.
void MapZeppelin::setPassenger(bool aboard)
{
    seatOf(m_clip).setVisible(aboard);
    m_clip.clip(HULL).child("position_marker").setVisible(aboard);
}

void MapZeppelin::acceptTaps(const Callback<>& onTap)
{
    m_clip.setHandCursor(true);
    m_clip.listen(TouchEvent::TAP, this, [onTap] { onTap(); });
}

// Removes the listener that `acceptTaps` added under the same owner.
void MapZeppelin::refuseTaps()
{
    m_clip.unlisten(TouchEvent::TAP, this);
}

} // namespace plumwick
