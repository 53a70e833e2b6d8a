#include "runtime/graphics/Damage.h"

#include <algorithm>

namespace plumwick {
namespace {

// Each rectangle is another pass of the painter over what lies there, so a few pixels more cost less than
// another rectangle.
constexpr double MERGE_SLACK = 4096;
constexpr std::size_t MAX_RECTS = 16;
// Beyond so many, uniting them pair by pair would take longer than painting their bounds.
constexpr std::size_t MAX_RECTS_TO_MERGE = 512;
// Beyond this share of the area, the area is painted whole.
constexpr double WHOLE_SHARE = 0.6;

// How many pixels more their bounding box holds than the two do.
double wasteOfUniting(const Rect& one, const Rect& other)
{
    return one.united(other).area() - one.area() - other.area() + one.intersected(other).area();
}

// Unites, pair by pair, rectangles whose bounding box wastes at most `slack`, until no such pair is left.
void uniteCheapPairs(std::vector<Rect>& rects, double slack)
{
    for (bool united = true; united;) {
        united = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (wasteOfUniting(rects[i], rects[j]) <= slack) {
                    rects[i] = rects[i].united(rects[j]);
                    rects[j] = rects.back();
                    rects.pop_back();
                    j = i + 1;
                    united = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

// The runs of covered pixels across a band, from left to right, where touching ones are one.
std::vector<Rect> runsAcross(std::vector<Rect> covering, double top, double bottom)
{
    std::ranges::sort(covering, {}, &Rect::x);
    std::vector<Rect> runs;
    for (const Rect& rect : covering) {
        if (!runs.empty() && rect.x <= runs.back().right()) {
            runs.back().width = std::max(runs.back().right(), rect.right()) - runs.back().x;
        } else {
            runs.push_back({rect.x, top, rect.width, bottom - top});
        }
    }
    return runs;
}

// The union of whole-pixel rectangles as rectangles that do not overlap. The tops and bottoms cut it into
// bands; a run across one band goes on down into the next while the next has the same run.
std::vector<Rect> disjointUnion(const std::vector<Rect>& rects)
{
    std::vector<double> edges;
    for (const Rect& rect : rects) {
        edges.push_back(rect.y);
        edges.push_back(rect.bottom());
    }
    std::ranges::sort(edges);
    edges.erase(std::ranges::unique(edges).begin(), edges.end());

    std::vector<Rect> done;
    std::vector<Rect> open;
    std::vector<Rect> covering;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band];
        const double bottom = edges[band + 1];
        covering.clear();
        std::ranges::copy_if(rects, std::back_inserter(covering),
                             [&](const Rect& rect) { return rect.y <= top && rect.bottom() >= bottom; });
        std::vector<Rect> runs = runsAcross(covering, top, bottom);
        // Both are in order from left to right.
        auto earlier = open.begin();
        for (Rect& run : runs) {
            for (; earlier != open.end() && earlier->x < run.x; ++earlier) {
                done.push_back(*earlier);
            }
            if (earlier != open.end() && earlier->x == run.x && earlier->width == run.width) {
                run.y = earlier->y;
                run.height = bottom - run.y;
                ++earlier;
            }
        }
        done.insert(done.end(), earlier, open.end());
        open = std::move(runs);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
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
    const Rect whole = area.roundedOut();
    for (Rect& rect : m_rects) {
        rect = rect.intersected(whole);
    }
    std::erase_if(m_rects, [](const Rect& rect) { return rect.empty(); });
    if (m_rects.size() > MAX_RECTS_TO_MERGE) {
        m_rects = {bounds()};
    }
    // A larger slack unites more, until few enough are left; at worst all are one.
    for (double slack = MERGE_SLACK;; slack *= 4) {
        uniteCheapPairs(m_rects, slack);
        if (std::vector<Rect> pieces = disjointUnion(m_rects); pieces.size() <= MAX_RECTS) {
            m_rects = std::move(pieces);
            break;
        }
    }
    if (this->area() > WHOLE_SHARE * whole.area()) {
        m_rects = {whole};
    }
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
