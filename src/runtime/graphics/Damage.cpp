#include "runtime/graphics/Damage.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Painting a few more pixels costs less than another pass over the display list.
constexpr double MERGE_SLACK = 4096;
constexpr std::size_t MAX_RECTS = 16;
// Merging pair by pair takes a time that grows with the cube of the rectangles; so many are one box.
constexpr std::size_t MAX_RECTS_TO_MERGE = 64;
// Beyond this share of the area, the area is painted whole.
constexpr double WHOLE_SHARE = 0.6;

// How many pixels more their union paints than the two do.
double wasteOfUniting(const Rect& one, const Rect& other)
{
    return one.united(other).area() - one.area() - other.area() + one.intersected(other).area();
}

} // namespace

Damage::Damage(const Rect& whole, std::uint64_t painting) : m_painting(painting)
{
    add(whole);
}

void Damage::add(const Rect& rect)
{
    if (!rect.empty()) {
        m_rects.push_back(rect.roundedOut());
    }
}

void Damage::settle(const Rect& area)
{
    const Rect bounds = area.roundedOut();
    for (Rect& rect : m_rects) {
        rect = rect.intersected(bounds);
    }
    std::erase_if(m_rects, [](const Rect& rect) { return rect.empty(); });
    if (m_rects.size() > MAX_RECTS_TO_MERGE) {
        m_rects = {this->bounds()};
    }
    while (mergeOnePair()) {
    }
    if (this->area() > WHOLE_SHARE * bounds.area()) {
        m_rects = {bounds};
    }
}

bool Damage::mergeOnePair()
{
    std::size_t best = 0;
    std::size_t bestOther = 0;
    double bestWaste = 0;
    bool found = false;
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
            const double waste = wasteOfUniting(m_rects[i], m_rects[j]);
            const bool mustMerge = !m_rects[i].intersected(m_rects[j]).empty() || waste <= MERGE_SLACK;
            if ((mustMerge || m_rects.size() > MAX_RECTS) && (!found || waste < bestWaste)) {
                best = i;
                bestOther = j;
                bestWaste = waste;
                found = true;
            }
        }
    }
    if (found) {
        m_rects[best] = m_rects[best].united(m_rects[bestOther]);
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestOther));
    }
    return found;
}

double Damage::area() const
{
    double sum = 0;
    for (const Rect& rect : m_rects) {
        sum += rect.area();
    }
    return sum;
}

Rect Damage::bounds() const
{
    Rect bounds;
    for (const Rect& rect : m_rects) {
        bounds = bounds.united(rect);
    }
    return bounds;
}

Damage Damage::within(const Rect& area) const
{
    Damage part;
    part.m_painting = m_painting;
    for (const Rect& rect : m_rects) {
        if (const Rect inside = rect.intersected(area.roundedOut()); !inside.empty()) {
            part.m_rects.push_back(inside);
        }
    }
    return part;
}

} // namespace plumwick
