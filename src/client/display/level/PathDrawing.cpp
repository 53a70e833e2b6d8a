/*
 * Draws a path as a chain of clips: a clip's "next_anim" starts the following segment, and its
 * "end_anim" removes it. `m_onDone` runs when the count of playing segments falls back to zero.
 */
#include "client/display/level/PathDrawing.h"

#include "client/display/level/BoardClips.h"
#include "client/sound/CAudioManagerClient.h"

namespace plumwick {

PathDrawing::PathDrawing(Container& board, const PairPath& path, Callback<> onDone)
    : m_board(board), m_path(path), m_onDone(std::move(onDone))
{
    drawNextSegment();
}

void PathDrawing::drawNextSegment()
{
    // Three points make two segments, with the sounds numbered 01 and 02; the second segment's
    // "next_anim" then finds nothing left to draw.
    if (m_segmentsDrawn + 1 < m_path.size) {
        const int start = m_segmentsDrawn++;
        CAudioManagerClient::playSFX("sfx_ig_scratch_0" + std::to_string(m_segmentsDrawn));
        fxScratchBetweenTwoTiles(m_path.points.at(start), m_path.points.at(start + 1));
    }
}

void PathDrawing::fxScratchBetweenTwoTiles(Cell from, Cell to)
{
    const Ref<Clip> segment = createLineEffect("FX_SCRATCH_", from, to);
    m_board.addChild(segment);
    ++m_segmentsPlaying;

    Clip& scratch = segment->clip("scratch");
    scratch.listenOnce("next_anim", this, &PathDrawing::drawNextSegment);
    scratch.listenOnce("end_anim", this, [this, ended = segment.get()] {
        ended->removeFromParent();
        if (--m_segmentsPlaying == 0) {
            m_onDone();
        }
    });
}

} // namespace plumwick
