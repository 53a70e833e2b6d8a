#pragma once

#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Painter.h"

#include <cstdint>
#include <memory>

namespace plumwick {

class Container;

// What a cached container painted, kept in a canvas of the painter's over the part of the target where the
// container can show. In a frame in which something in the container changed, only the changed parts are
// painted again; the canvas is painted whole when it is new, when the container moved, or when a painting
// of the stage went by without it.
class BitmapCache {
public:
    // Returns where the container's children lie on the target.
    Rect paint(const Container& container, Painter& painter, const Brush& brush);

private:
    bool isCurrentFor(const Rect& area, const Brush& brush) const;

    std::unique_ptr<Canvas> m_canvas;
    Matrix m_transform;
    std::uint64_t m_painting = 0;
    Rect m_drawn;
};

} // namespace plumwick
