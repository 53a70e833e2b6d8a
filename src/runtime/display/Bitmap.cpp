/*
 * Draws a picture over an area, either whole or cut into nine cells whose corners keep their size.
 * Each setter invalidates, so that the change gets painted. Painting first rules out what cannot
 * be seen, then asks the picture for an image that suits the density on the target, and draws from
 * that image's pixels into the area's units.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/graphics/Painter.h"
#include "runtime/graphics/Picture.h"

#include <algorithm>
#include <array>

namespace plumwick {
namespace {

using Cuts = std::array<double, 4>;

// The edges of the three stretches of one axis. Borders that would overlap are narrowed.
Cuts cut(double start, double length, double before, double after)
{
    // Borders of 30 and 10 over a length of 20 are halved to 15 and 5. Both inner edges then fall
    // at 15, and the middle stretch is empty.
    const double squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

Rect cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row)
{
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

// The area is read through the member, which is declared first and so already set; the parameter
// has been moved from by then.
Bitmap::Bitmap(std::shared_ptr<const Picture> picture)
    : m_picture(std::move(picture)), m_area(m_picture->bounds())
{}

void Bitmap::stretch(const Rect& area, std::optional<Slice> borders)
{
    m_area = area;
    m_borders = borders;
    invalidate();
}

void Bitmap::setTint(Colour tint)
{
    m_tint = tint;
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    m_smoothing = smoothing;
    invalidate();
}

double Bitmap::densityUnder(const Matrix& transform) const
{
    const Rect& own = m_picture->bounds();
    // Sliced corners are not stretched, so only the transform counts for them. Otherwise the more
    // stretched axis decides: a 100 × 50 picture over 200 × 150 gives 3.
    const double stretch =
        m_borders || own.empty() ? 1 : std::max(m_area.width / own.width, m_area.height / own.height);
    return transform.magnification() * stretch;
}

void Bitmap::paint(Painter& painter, const Brush& brush) const
{
    // What cannot be seen is not even decoded.
    if (m_picture->bounds().empty() || brush.transform.map(m_area).intersected(brush.clip).empty()) {
        return;
    }
    Brush tinted = brush;
    tinted.tint = m_tint;
    // Either side can turn smoothing off, and neither can force it on.
    tinted.smooth = brush.smooth && m_smoothing;
    if (m_borders) {
        paintSliced(painter, tinted);
        return;
    }
    const Image& image = m_picture->imageFor(densityUnder(brush.transform), painter);
    painter.drawImage(image, image.rect(), m_area, tinted);
}

void Bitmap::paintSliced(Painter& painter, const Brush& brush) const
{
    const Image& image = m_picture->imageFor(densityUnder(brush.transform), painter);
    // Image pixels per unit of the picture: when a picture 100 wide comes as an image of 200
    // pixels, a border of 10 takes 20 of them. The caller has already ruled out empty bounds,
    // which would divide by zero.
    const double densityX = image.width() / m_picture->bounds().width;
    const double densityY = image.height() / m_picture->bounds().height;
    const Slice& borders = *m_borders;
    const Cuts sourceColumns = cut(0, image.width(), borders.left * densityX, borders.right * densityX);
    const Cuts sourceRows = cut(0, image.height(), borders.top * densityY, borders.bottom * densityY);
    const Cuts columns = cut(m_area.x, m_area.width, borders.left, borders.right);
    const Cuts rows = cut(m_area.y, m_area.height, borders.top, borders.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A border of width 0, or a middle squeezed away, leaves cells with nothing to draw.
            if (const Rect area = cell(columns, rows, column, row); !area.empty()) {
                painter.drawImage(image, cell(sourceColumns, sourceRows, column, row), area, brush);
            }
        }
    }
}

} // namespace plumwick
