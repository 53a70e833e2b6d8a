/*
 * Steps through the stored tile indices, keeping one tile active at a time; `rewind` must follow
 * any rebuild, as the offered tile is held by pointer.
 */
#include "client/controller/gameplay/SolutionGuide.h"

#include "client/display/level/CLevelView.h"

namespace plumwick {

void SolutionGuide::rewind(CLevelView& view)
{
    m_next = 0;
    m_offered = nullptr;
    view.lockAllTiles();
}

void SolutionGuide::offerNext(CLevelView& view)
{
    if (m_offered != nullptr) {
        view.disableTile(*m_offered);
    }
    // Past the end this becomes null, so further calls do nothing.
    m_offered =
        m_next < m_solData.arraySol.size() ? view.getTileByIndex(m_solData.arraySol[m_next++]) : nullptr;
    if (m_offered != nullptr) {
        m_offered->showSolution();
        view.activeTile(*m_offered);
    }
}

} // namespace plumwick
