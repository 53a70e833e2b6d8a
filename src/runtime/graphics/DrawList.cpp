#include "runtime/graphics/DrawList.h"

#include "runtime/graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Leaving out fewer pixels than this costs more than painting them, unless they are half of a part or more.
// A tile's face on the fullest board at 675 x 900 hides about 2,600 pixels of the layers under it.
constexpr double WORTHWHILE_AREA = 2000;

// A painting of changes cuts every drawing to a small damaged rectangle, so there a cover also counts when it
// hides half of that.
double worthwhileCover(const Brush& brush)
{
    return std::min(WORTHWHILE_AREA, brush.clip.area() / 2);
}

// Stretches `from` onto `to`.
Matrix mapping(const Rect& from, const Rect& to)
{
    return Matrix::translation(to.x, to.y) * Matrix::scaling(to.width / from.width, to.height / from.height) *
           Matrix::translation(-from.x, -from.y);
}

Rect wholePixelsWithin(const Rect& rect)
{
    const Point corner{std::ceil(rect.x - 0.01), std::ceil(rect.y - 0.01)};
    return {corner.x, corner.y, std::floor(rect.right() + 0.01) - corner.x,
            std::floor(rect.bottom() + 0.01) - corner.y};
}

// Replaces each part that the cover overlaps by the bands above, below, left and right of the overlap.
void cutAway(const Rect& cover, std::vector<Rect>& parts)
{
    for (std::size_t i = parts.size(); i-- > 0;) {
        const Rect part = parts[i];
        const Rect hole = part.intersected(cover);
        if (hole.area() < WORTHWHILE_AREA && hole.area() < part.area() / 2) {
            continue;
        }
        parts[i] = parts.back();
        parts.pop_back();
        for (const Rect& band : {Rect{part.x, part.y, part.width, hole.y - part.y},
                                 Rect{part.x, hole.bottom(), part.width, part.bottom() - hole.bottom()},
                                 Rect{part.x, hole.y, hole.x - part.x, hole.height},
                                 Rect{hole.right(), hole.y, part.right() - hole.right(), hole.height}}) {
            if (band.area() > 1e-3) {
                parts.push_back(band);
            }
        }
    }
}

} // namespace

void DrawList::drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    if (!source.empty() && !area.empty()) {
        m_items.push_back({&image, nullptr, source, area, brush});
    }
}

void DrawList::fill(const Rect& area, const Brush& brush)
{
    if (!area.empty()) {
        m_items.push_back({nullptr, nullptr, area, area, brush});
    }
}

void DrawList::paintInto(Canvas& canvas, const Damage& region, const std::function<void(Painter&)>& paint)
{
    m_target->paintInto(canvas, region, [&](Painter& inCanvas) {
        DrawList list(inCanvas);
        paint(list);
        list.flush();
    });
}

void DrawList::drawCanvas(const Canvas& canvas, const Rect& area, const Brush& brush)
{
    if (!area.empty()) {
        m_items.push_back({nullptr, &canvas, area, area, brush});
    }
}

Rect DrawList::hiddenBy(const Item& item)
{
    const Rect onTarget = item.brush.transform.map(item.area);
    if (item.canvas != nullptr || item.brush.alpha < 1 || !item.brush.transform.isUpright() ||
        onTarget.area() < worthwhileCover(item.brush)) {
        return {};
    }
    const Matrix toTarget = mapping(item.source, onTarget);
    Rect solid = item.image != nullptr ? item.image->solidCore().intersected(item.source) : item.source;
    // Stretched smoothly, a pixel blends the texels on either side of where it falls, so only what lies half
    // a texel inside the solid core is opaque.
    if (item.image != nullptr && item.brush.smooth && (toTarget.a != 1 || toTarget.d != 1)) {
        solid = solid.grown(-0.5, -0.5);
    }
    return wholePixelsWithin(toTarget.map(solid).intersected(item.brush.clip));
}

void DrawList::addVisibleParts(const Item& item)
{
    const Rect onTarget = item.brush.transform.map(item.area);
    const Rect shown = onTarget.intersected(item.brush.clip);
    if (shown.empty()) {
        return;
    }
    m_parts.assign(1, shown);
    for (const Rect& cover : m_hidden) {
        if (cover.overlaps(shown)) {
            cutAway(cover, m_parts);
        }
    }
    if (!m_parts.empty() && (m_parts.front() == shown || !item.brush.transform.isUpright())) {
        m_visible.push_back(item);
        return;
    }
    // Each part is the whole drawing cut by a clip, so that it samples its source as the whole does.
    for (const Rect& part : m_parts) {
        Item cut = item;
        cut.brush.clip = part;
        m_visible.push_back(cut);
    }
}

void DrawList::paint(const Item& item)
{
    if (item.canvas != nullptr) {
        m_target->drawCanvas(*item.canvas, item.area, item.brush);
    } else if (item.image != nullptr) {
        m_target->drawImage(*item.image, item.source, item.area, item.brush);
    } else {
        m_target->fill(item.area, item.brush);
    }
}

void DrawList::prepare(const Image& image)
{
    m_prepared.push_back(&image);
}

void DrawList::flush()
{
    for (const Image* image : m_prepared) {
        m_target->prepare(*image);
    }
    m_prepared.clear();
    for (; !m_items.empty(); m_items.pop_back()) {
        addVisibleParts(m_items.back());
        const Rect hidden = hiddenBy(m_items.back());
        if (!hidden.empty() && hidden.area() >= worthwhileCover(m_items.back().brush)) {
            m_hidden.push_back(hidden);
        }
    }
    for (; !m_visible.empty(); m_visible.pop_back()) {
        paint(m_visible.back());
    }
    m_hidden.clear();
}

} // namespace plumwick
