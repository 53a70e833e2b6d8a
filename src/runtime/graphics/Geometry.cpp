/*
 * Does the arithmetic that places drawings: joining and rounding rectangles, combining and
 * inverting transforms, and finding the pixel where an edge begins. A pose becomes a matrix,
 * matrices multiply from parent to child, and the inverse leads from a target pixel back to the
 * drawing.
 */
#include "runtime/graphics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumwick {
namespace {

constexpr double EDGE_TOLERANCE = 1e-7;
constexpr double FARTHEST_PIXEL = 1 << 30;

Rect fromEdges(double left, double top, double right, double bottom)
{
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

} // namespace

int firstPixelFrom(double edge)
{
    // An edge at 10.5 gives pixel 10, whose centre it meets; 10.6 gives 11. The clamp comes before
    // the cast, because converting a double beyond the range of int is undefined.
    return static_cast<int>(
        std::clamp(std::ceil(edge - 0.5 - EDGE_TOLERANCE), -FARTHEST_PIXEL, FARTHEST_PIXEL));
}

Rect Rect::united(const Rect& other) const
{
    if (empty() || other.empty()) {
        return other.empty() ? *this : other;
    }
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const
{
    // The edges are rounded, not the width: from 1.2 to 3.2 becomes 1 to 4, three units for a
    // width of 2.
    const double left = std::floor(x);
    const double top = std::floor(y);
    return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

Rect Matrix::map(const Rect& rect) const
{
    // The centre maps to the centre of the box, and absolute factors keep mirrored sizes positive.
    // A quarter turn makes 4 x 2 into 2 x 4.
    const Point middle = map(rect.centre());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double det = a * d - b * c;
    // Written as a negation so that a NaN determinant is refused too.
    if (!(std::abs(det) > 1e-12)) {
        return std::nullopt;
    }
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::magnification() const
{
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    // The inner offset goes through the outer matrix: a translation by 10 times a scaling by 2
    // takes x to 2x + 10.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Pose::matrix() const
{
    if (rotation == 0) {
        return {scaleX, 0, 0, scaleY, x, y};
    }
    // Scales, then turns, then moves: with scale 2 and rotation 90, (1, 0) lands 2 below the
    // position.
    const double sine = std::sin(rotation * std::numbers::pi / 180);
    const double cosine = std::cos(rotation * std::numbers::pi / 180);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

} // namespace plumwick
