/*
 * Owns the strip's view. Emptying m_view before disposing of it makes a repeated dispose do
 * nothing.
 */
#include "client/controller/CCtrlLeaderboard.h"

namespace plumwick {

void CCtrlLeaderboard::init(Clip& strip)
{
    m_view = makeOwned<CLeaderboardView>();
    m_view->init(strip);
}

void CCtrlLeaderboard::dispose()
{
    if (m_view) {
        std::exchange(m_view, nullptr)->dispose();
    }
}

} // namespace plumwick
