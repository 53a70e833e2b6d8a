#pragma once

#include "runtime/display/DisplayObject.h"

#include <memory>
#include <optional>

namespace plumwick {

class Picture;

// Shows a picture, smoothed unless it is told otherwise. Pictures never change, so any number of bitmaps
// share one.
class Bitmap : public DisplayObject {
public:
    // The widths of a picture's borders.
    struct Slice {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit Bitmap(std::shared_ptr<const Picture> picture);

    const std::shared_ptr<const Picture>& picture() const { return m_picture; }

    // Stretches the picture over an area; its borders, if given, keep their width.
    void stretch(const Rect& area, std::optional<Slice> borders);
    void setTint(Colour tint);
    // Unsmoothed, a stretched picture shows its pixels as blocks. The stage's quality can only take
    // smoothing away.
    void setSmoothing(bool smoothing);
    bool smoothing() const { return m_smoothing; }

    // The pixels that a unit of the picture covers when the bitmap is drawn through a transform.
    double densityUnder(const Matrix& transform) const;

    Rect localBounds() const override { return m_area; }

protected:
    void paint(Painter& painter, const Brush& brush) const override;

private:
    void paintSliced(Painter& painter, const Brush& brush) const;

    std::shared_ptr<const Picture> m_picture;
    Rect m_area;
    std::optional<Slice> m_borders;
    Colour m_tint = WHITE;
    bool m_smoothing = true;
};

} // namespace plumwick
