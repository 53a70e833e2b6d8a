#pragma once

#include <algorithm>
#include <optional>

// Points, rectangles and affine transforms. Y grows downwards and angles are degrees, clockwise.
namespace plumwick {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    double area() const { return empty() ? 0 : width * height; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // An empty rectangle adds nothing to a union.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const
    {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
    // Whether their intersection is not empty.
    bool overlaps(const Rect& other) const
    {
        return std::max(x, other.x) < std::min(right(), other.right()) &&
               std::max(y, other.y) < std::min(bottom(), other.bottom());
    }
    Rect grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    // The smallest rectangle of whole units around it.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect map(const Rect& rect) const;
    std::optional<Matrix> inverted() const;

    // Neither turned nor mirrored.
    bool isUpright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    // The larger of the factors by which it stretches the two axes.
    double magnification() const;

    // `outer * inner` applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

// The first whole pixel whose centre lies at or after the edge, as a graphics card counts them: an area or a
// clip from that edge covers the pixels from there, so two that meet at a half pixel share none and leave
// none between them. An edge this close to a pixel's centre counts as lying on it, so that the same edge
// worked out in two ways covers the same pixels.
int firstPixelFrom(double edge);

// Where an object stands in its parent, and how solid it is.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    Matrix matrix() const;
};

} // namespace plumwick
