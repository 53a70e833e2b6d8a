#pragma once

#include "runtime/graphics/Damage.h"
#include "runtime/graphics/Painter.h"

namespace plumwick {

// Paints through another painter, but only inside the rectangles of a region, and each pixel there once.
class RegionPainter : public Painter {
public:
    // Both must outlive it.
    RegionPainter(Painter& target, const Damage& region) : m_target(target), m_region(region) {}

    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override;
    void fill(const Rect& area, const Brush& brush) override;
    bool readsPixels() const override { return m_target.readsPixels(); }
    void prepare(const Image& image) override { m_target.prepare(image); }
    Preparing preparingOnAnyThread() const override { return m_target.preparingOnAnyThread(); }

    std::unique_ptr<Canvas> makeCanvas(const Rect& area) override { return m_target.makeCanvas(area); }
    void paintInto(Canvas& canvas, const Damage& region, const std::function<void(Painter&)>& paint) override;
    void drawCanvas(const Canvas& canvas, const Rect& area, const Brush& brush) override;

private:
    template <class Paint>
    void eachPart(const Rect& area, const Brush& brush, Paint paint);

    Painter& m_target;
    const Damage& m_region;
};

} // namespace plumwick
