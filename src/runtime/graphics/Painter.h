#pragma once

#include "runtime/graphics/Colour.h"
#include "runtime/graphics/Geometry.h"

namespace plumwick {

class Image;

// How and where one rectangle is painted.
struct Brush {
    // From the rectangle's units to the target's pixels.
    Matrix transform;
    // In the target's pixels. Nothing is painted outside it.
    Rect clip;
    double alpha = 1;
    Colour tint = WHITE;
    // Whether the pixels of a stretched image may be blended.
    bool smooth = true;
};

// All that the display list needs of a drawing surface.
class Painter {
public:
    virtual ~Painter() = default;

    // Stretches the pixels of `source` over `area`.
    virtual void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) = 0;

    // Fills `area` with the brush's tint.
    virtual void fill(const Rect& area, const Brush& brush) = 0;

    // Makes ready, ahead of the image's first drawing, what that drawing would otherwise have to make, such
    // as a texture. The image must not change afterwards.
    virtual void prepare(const Image& /*image*/) {}

    // Whether it reads an image's pixels every time, rather than once into a texture.
    virtual bool readsPixels() const { return false; }
};

} // namespace plumwick
