#pragma once

#include "runtime/graphics/Geometry.h"

#include <array>
#include <optional>

namespace plumwick {

// The four edges of a turned drawing, row by row: which pixels of a row it may touch, and which it surely
// covers whole. Where an edge crosses a row moves along a straight line from one row to the next, so a row's
// span takes a multiplication and a rounding for each edge. It is worked out with a margin far wider than
// the error of the arithmetic, towards counting a pixel as cut by an edge: such a pixel gets its coverage
// from how far it lies inside the edges, which is nought for one outside them and whole for one inside, so
// the pixels come out the same as with the span worked out exactly.
class TurnedEdges {
public:
    // Pixels from `first` up to, without, `end` may be touched; those from `fullFirst` to `fullEnd` are
    // covered whole.
    struct Span {
        int first = 0;
        int end = 0;
        int fullFirst = 0;
        int fullEnd = 0;
    };

    // For the pixels from `left` to `right` of the rows from `top` to `bottom`, a drawing whose target maps
    // to its source by `toSource`, the source moving `acrossU` and `acrossV` for a pixel across each pair
    // of edges. Nothing when an edge runs so nearly along the rows that the margin would be wide.
    static std::optional<TurnedEdges> of(const Matrix& toSource, const Rect& source, double acrossU,
                                         double acrossV, int left, int right, int top, int bottom);

    Span at(int y) const;

private:
    // Where the pixels' centres cross from outside an edge to inside it along a row, or back: the pixel
    // `start + y * down` of the row `y`, the margin taken in.
    struct Crossing {
        double start = 0;
        double down = 0;

        double at(int y) const { return start + y * down; }
    };

    // Of one pair of edges, along one axis of the source.
    struct Axis {
        Crossing entersTouching;
        Crossing leavesTouching;
        Crossing entersWhole;
        Crossing leavesWhole;
    };

    TurnedEdges(int left, int right, const std::array<Axis, 2>& axes);

    int m_left;
    int m_right;
    std::array<Axis, 2> m_axes;
};

} // namespace plumwick
