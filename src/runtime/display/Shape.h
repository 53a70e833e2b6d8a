#pragma once

#include "runtime/display/DisplayObject.h"

#include <vector>

namespace plumwick {

// Filled rectangles and straight lines. Even a fully transparent one takes touches.
class Shape : public DisplayObject {
public:
    void addRect(const Rect& rect, Colour colour, double alpha = 1);
    void addLine(Point from, Point to, Colour colour, double thickness = 1);

    Rect localBounds() const override;

protected:
    void paint(Painter& painter, const Brush& brush) const override;

private:
    struct Piece {
        Rect rect;
        Matrix transform;
        Colour colour = BLACK;
        double alpha = 1;
    };
    std::vector<Piece> m_pieces;
};

} // namespace plumwick
