/*
 * Keeps a list of coloured rectangles, each with its own transform, from which both the bounds and
 * the painting are worked out; whatever is added invalidates the object.
 */
#include "runtime/display/Shape.h"

#include "runtime/graphics/Painter.h"

#include <cmath>

namespace plumwick {

void Shape::addRect(const Rect& rect, Colour colour, double alpha)
{
    m_pieces.push_back({rect, {}, colour, alpha});
    invalidate();
}

void Shape::addLine(Point from, Point to, Colour colour, double thickness)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Without a length there is no direction, and the divisions below would be by zero.
    if (length == 0) {
        return;
    }
    const double cosine = (to.x - from.x) / length;
    const double sine = (to.y - from.y) / length;
    // The rectangle lies along the x axis, centred on it, and the matrix turns and moves it: from
    // (0, 0) to (0, 10) with thickness 2, it covers x -1 to 1 and y 0 to 10.
    m_pieces.push_back(
        {{0, -thickness / 2, length, thickness}, {cosine, sine, -sine, cosine, from.x, from.y}, colour});
    invalidate();
}

Rect Shape::localBounds() const
{
    Rect bounds;
    for (const Piece& piece : m_pieces) {
        bounds = bounds.united(piece.transform.map(piece.rect));
    }
    return bounds;
}

void Shape::paint(Painter& painter, const Brush& brush) const
{
    for (const Piece& piece : m_pieces) {
        if (piece.alpha > 0) {
            painter.fill(piece.rect, {brush.transform * piece.transform, brush.clip,
                                      brush.alpha * piece.alpha, piece.colour});
        }
    }
}

} // namespace plumwick
