/*
 * Repeats a draw for each rectangle of the region that it touches, with the brush's clip cut down
 * to that rectangle. Source and area pass on unchanged, so the parts join up as one drawing. A
 * pixel is painted once as long as the rectangles do not overlap.
 */
#include "runtime/graphics/RegionPainter.h"

namespace plumwick {

template <class Paint>
void RegionPainter::eachPart(const Rect& area, const Brush& brush, Paint paint)
{
    const Rect onTarget = brush.transform.map(area).intersected(brush.clip);
    for (const Rect& rect : m_region.rects()) {
        if (!onTarget.intersected(rect).empty()) {
            // A fresh copy each time, or the clips would add up and leave nothing after the first
            // rectangle.
            Brush part = brush;
            part.clip = brush.clip.intersected(rect);
            paint(part);
        }
    }
}

void RegionPainter::drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    eachPart(area, brush, [&](const Brush& part) { m_target.drawImage(image, source, area, part); });
}

void RegionPainter::fill(const Rect& area, const Brush& brush)
{
    eachPart(area, brush, [&](const Brush& part) { m_target.fill(area, part); });
}

void RegionPainter::paintInto(Canvas& canvas, const Damage& region,
                              const std::function<void(Painter&)>& paint)
{
    // `m_region` plays no part inside a canvas; it applies when `drawCanvas` puts the canvas on
    // the target.
    m_target.paintInto(canvas, region, paint);
}

void RegionPainter::drawCanvas(const Canvas& canvas, const Rect& area, const Brush& brush)
{
    eachPart(area, brush, [&](const Brush& part) { m_target.drawCanvas(canvas, area, part); });
}

} // namespace plumwick
