/*
 * Keeps the hinted tiles as raw pointers from `show` to `hide`, so that starting and hiding reach
 * the same markers.
 */
#include "client/display/level/HintMarkers.h"

#include "client/display/level/CTileView.h"

namespace plumwick {

void HintMarkers::show(Tiles tiles)
{
    m_tiles = std::move(tiles);
    for (CTileView* tile : m_tiles) {
        tile->showHint();
    }
}

void HintMarkers::start(bool timed)
{
    for (CTileView* tile : m_tiles) {
        tile->activeHint();
    }
    // An earlier countdown is dropped first; otherwise it could hide markers that have just been
    // started again.
    CTimer::getInstance().removeTimer(m_timer);
    if (timed) {
        m_timer = CTimer::getInstance().addTimer(DURATION, 1, {this, [this] { hide(); }});
    }
}

void HintMarkers::hide()
{
    CTimer::getInstance().removeTimer(m_timer);
    for (CTileView* tile : m_tiles) {
        tile->hideHint();
    }
    m_tiles.clear();
}

} // namespace plumwick
