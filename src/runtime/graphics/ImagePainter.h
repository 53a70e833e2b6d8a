#pragma once

#include "runtime/graphics/Image.h"
#include "runtime/graphics/Painter.h"

namespace plumwick {

// Paints into an image with the processor: for filters, snapshots and lettering.
class ImagePainter : public Painter {
public:
    explicit ImagePainter(Image& target) : m_target(target) {}

    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override;
    void fill(const Rect& area, const Brush& brush) override;
    bool readsPixels() const override { return true; }

private:
    void copyPixelForPixel(const Image& image, const Rect& source, const Rect& area, const Brush& brush);
    template <class Shader>
    void cover(const Rect& area, const Brush& brush, Shader colourAt);

    Image& m_target;
};

} // namespace plumwick
