#pragma once

#include "runtime/graphics/Colour.h"
#include "runtime/graphics/Geometry.h"

#include <functional>
#include <memory>

namespace plumwick {

class Damage;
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
    // While a stage paints only what changed: what did, in the target's pixels. Cached containers bring their
    // canvases up to date with it, and what is painted notes where it lies. Nothing while all is painted
    // anew.
    const Damage* damage = nullptr;
    // With the damage: whether an object that is as it was when last painted, through the same brush, and
    // that lay outside the damage may be passed over, keeping what it noted then.
    bool passesOverUnchanged = false;
};

// Pixels that a painter keeps from one frame to the next, over an area of its target.
class Canvas {
public:
    explicit Canvas(const Rect& area) : m_area(area) {}
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // In the target's whole pixels.
    const Rect& area() const { return m_area; }

private:
    Rect m_area;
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
    // `prepare` as a function that any thread may call on an image that nothing else uses yet; nothing
    // where preparing needs the painter's own thread.
    using Preparing = std::function<void(const Image&)>;
    virtual Preparing preparingOnAnyThread() const { return {}; }

    // Whether it reads an image's pixels every time, rather than once into a texture.
    virtual bool readsPixels() const { return false; }

    // A transparent canvas over `area`, or nothing where the painter keeps none.
    virtual std::unique_ptr<Canvas> makeCanvas(const Rect& area);
    // Clears the rectangles of `region` in the canvas, and has `paint` paint them anew through a painter
    // whose coordinates are still the target's.
    virtual void paintInto(Canvas& canvas, const Damage& region, const std::function<void(Painter&)>& paint);
    // Lays `area` of the canvas, in the target's pixels, over the same pixels of the target. Of the brush
    // only the clip and the alpha count.
    virtual void drawCanvas(const Canvas& canvas, const Rect& area, const Brush& brush);
};

} // namespace plumwick
