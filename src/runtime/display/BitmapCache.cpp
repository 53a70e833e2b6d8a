/*
 * Paints a container's children into a canvas and then draws that canvas on the target. The area,
 * transform and painting number of the last use decide whether the canvas can be patched with the
 * current damage or must be painted whole.
 */
#include "runtime/display/BitmapCache.h"

#include "runtime/display/Container.h"
#include "runtime/graphics/Damage.h"
#include "runtime/graphics/RegionPainter.h"

namespace plumwick {

bool BitmapCache::isCurrentFor(const Rect& area, const Brush& brush) const
{
    // A canvas last used in painting 7 can be patched in painting 8, but not in 9, as it would
    // lack the changes of 8.
    return m_canvas && m_canvas->area() == area && m_transform == brush.transform &&
           m_painting + 1 == brush.damage->painting();
}

Rect BitmapCache::paint(const Container& container, Painter& painter, const Brush& brush)
{
    const Rect area = brush.clip.roundedOut();
    if (area.empty()) {
        return {};
    }
    const bool isCurrent = isCurrentFor(area, brush);
    // A stale canvas of the right area is kept and painted over.
    if (!isCurrent && (!m_canvas || m_canvas->area() != area)) {
        m_canvas = painter.makeCanvas(area);
    }
    // Without a canvas from the painter, the children are painted straight to the target.
    if (!m_canvas) {
        return container.paintChildren(painter, brush);
    }
    const Damage region = isCurrent ? brush.damage->within(area) : Damage(area);
    // If nothing changed here, the canvas and the extent in `m_drawn` still hold from last time.
    if (!region.empty()) {
        // Painted whole, the canvas needs all that is in it.
        Brush inner = brush;
        inner.passesOverUnchanged = brush.passesOverUnchanged && isCurrent;
        painter.paintInto(*m_canvas, region, [&](Painter& inCanvas) {
            RegionPainter changedParts(inCanvas, region);
            m_drawn = container.paintChildren(changedParts, inner);
        });
    }
    m_transform = brush.transform;
    // Noted even when nothing was repainted, or the next painting would find a gap and repaint
    // everything.
    m_painting = brush.damage->painting();
    painter.drawCanvas(*m_canvas, area, {.clip = brush.clip, .alpha = brush.alpha, .damage = brush.damage});
    return m_drawn;
}

} // namespace plumwick
