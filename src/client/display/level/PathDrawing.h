#pragma once

#include "client/controller/gameplay/rules/PairPath.h"
#include "runtime/core/Callback.h"

namespace plumwick {

class Container;

// The path between the tiles of a joined pair, drawing itself segment by segment. Each segment starts while
// those before it are still playing.
class PathDrawing : public Owner {
public:
    // Starts at once, on top of the tiles container, and calls back when the last segment has gone.
    PathDrawing(Container& board, const PairPath& path, Callback<> onDone);

private:
    void drawNextSegment();
    void fxScratchBetweenTwoTiles(Cell from, Cell to);

    Container& m_board;
    PairPath m_path;
    Callback<> m_onDone;
    int m_segmentsDrawn = 0;
    int m_segmentsPlaying = 0;
};

} // namespace plumwick
