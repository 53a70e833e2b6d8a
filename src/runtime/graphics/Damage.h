#pragma once

#include "runtime/graphics/Geometry.h"

#include <cstdint>
#include <vector>

namespace plumwick {

// The parts of a target that must be painted again: rectangles of whole pixels that do not overlap, so that
// a painter that goes through them one by one paints each pixel once. They cover what was added and little
// more, since the changes of a frame are often scattered, or overlap without filling their bounds.
class Damage {
public:
    // A settled damage has at most so many rectangles.
    static constexpr std::size_t MAX_RECTS = 32;

    Damage() = default;
    explicit Damage(const Rect& whole, std::uint64_t painting = 0);

    // Rounded out to whole pixels. Call `settle` before reading.
    void add(const Rect& rect);
    // Cuts the rectangles to `area` and turns them into a few that do not overlap: those whose bounding box
    // is hardly larger than they are become that box, and the union of the rest is cut into bands. Where
    // they cover most of the area, the area as a whole is cheaper to paint than the pieces.
    void settle(const Rect& area);

    const std::vector<Rect>& rects() const { return m_rects; }
    bool empty() const { return m_rects.empty(); }
    double area() const;
    Rect bounds() const;
    // The part that lies in `area`, still without overlaps.
    Damage within(const Rect& area) const;

    // Which painting of the stage it is for, counted from 1.
    std::uint64_t painting() const { return m_painting; }
    void setPainting(std::uint64_t painting) { m_painting = painting; }

private:
    std::vector<Rect> m_rects;
    std::uint64_t m_painting = 0;
};

} // namespace plumwick
