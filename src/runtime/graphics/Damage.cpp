#include "runtime/graphics/Damage.h"

#include <algorithm>
#include <iterator>

namespace plumwick {
namespace {

// Each rectangle is another pass of the painter over what lies there, which costs about as much as painting
// a few thousand pixels more.
constexpr double MERGE_SLACK = 4096;
// Beyond so many, uniting them pair by pair would take longer than painting their bounds.
constexpr std::size_t MAX_RECTS_TO_MERGE = 512;
// Beyond this share of the area, the passes cost more than the pixels that they leave out.
constexpr double WHOLE_SHARE = 0.9;

// A rectangle by its edges, which the merging below compares far more often than it makes new ones.
struct Box {
    double left;
    double top;
    double right;
    double bottom;

    double area() const { return (right - left) * (bottom - top); }
};

Box boxOf(const Rect& rect)
{
    return {rect.x, rect.y, rect.right(), rect.bottom()};
}

Box bounding(const Box& one, const Box& other)
{
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

// How many pixels more their bounding box holds than the two do.
double wasteOfUniting(const Box& one, const Box& other)
{
    const double width = std::min(one.right, other.right) - std::max(one.left, other.left);
    const double height = std::min(one.bottom, other.bottom) - std::max(one.top, other.top);
    const double overlap = width > 0 && height > 0 ? width * height : 0;
    return bounding(one, other).area() - one.area() - other.area() + overlap;
}

// Unites rectangles with others whose bounding box wastes at most `slack`, until no such pair is left. A box
// that grew is compared with all the others again, so one pass over the boxes leaves no such pair.
void uniteCheapPairs(std::vector<Box>& boxes, double slack)
{
    std::vector<bool> gone(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (bool grew = !gone[i]; grew;) {
            grew = false;
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                if (j != i && !gone[j] && wasteOfUniting(boxes[i], boxes[j]) <= slack) {
                    boxes[i] = bounding(boxes[i], boxes[j]);
                    gone[j] = true;
                    grew = true;
                }
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!gone[i]) {
            boxes[kept++] = boxes[i];
        }
    }
    boxes.resize(kept);
}

// The union of boxes of whole pixels as rectangles that do not overlap. The tops and bottoms cut it into
// bands, and each band into runs of covered pixels; a run goes on down into the next band while that band
// has the same run.
std::vector<Rect> disjointUnion(std::vector<Box> boxes)
{
    std::ranges::sort(boxes, {}, &Box::top);
    std::vector<double> edges;
    for (const Box& box : boxes) {
        edges.push_back(box.top);
        edges.push_back(box.bottom);
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> done;
    std::vector<Rect> open;
    std::vector<Rect> runs;
    // Those across the present band, from left to right.
    std::vector<Box> across;
    auto next = boxes.begin();
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band];
        const double bottom = edges[band + 1];
        std::erase_if(across, [&](const Box& box) { return box.bottom <= top; });
        for (; next != boxes.end() && next->top <= top; ++next) {
            across.insert(std::ranges::upper_bound(across, next->left, {}, &Box::left), *next);
        }
        runs.clear();
        for (const Box& box : across) {
            if (!runs.empty() && box.left <= runs.back().right()) {
                runs.back().width = std::max(runs.back().right(), box.right) - runs.back().x;
            } else {
                runs.push_back({box.left, top, box.right - box.left, bottom - top});
            }
        }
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
        std::swap(open, runs);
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
    std::vector<Box> boxes;
    std::ranges::transform(m_rects, std::back_inserter(boxes), boxOf);
    // A larger slack unites more, until few enough are left; at worst all are one.
    for (double slack = MERGE_SLACK;; slack *= 2) {
        uniteCheapPairs(boxes, slack);
        if (std::vector<Rect> pieces = disjointUnion(boxes); pieces.size() <= MAX_RECTS) {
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
