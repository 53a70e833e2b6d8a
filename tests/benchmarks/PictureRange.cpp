/*
 * Keeps, for each pixel, the lowest and highest red, green and blue that a run of equally large
 * drawings showed there, and judges other pictures by those bounds. The first drawing sets both
 * bounds, each further one can push them apart, and widening then spreads them to neighbouring
 * pixels. Widening belongs after the last drawing, since a later one would count at its own pixels
 * alone. Small thumbnails kept in the same order tell which drawing a picture resembles most.
 * Alpha takes no part in any comparison.
 */
#include "PictureRange.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace plumwick {
namespace {

// Blending in another order, or into pixels kept from an earlier frame, rounds by a step or two.
constexpr int ROUNDING = 8;
// The edge of something painted in the wrong place, or left behind, is a line across its square; a few
// pixels less than that are rounding at a seam or text smoothed at another moment.
constexpr int STRAY_PIXELS_IN_A_BLOCK = PictureRange::BLOCK / 2;
// A divisor: no channel of a dimmed pixel exceeds 255 / 3 = 85, so none can be mistaken for
// magenta.
constexpr std::uint8_t DIMMED = 3;
constexpr Pixel MAGENTA{255, 0, 255, 255};

Image thumbnailOf(const Image& image)
{
    return image.halved().halved();
}

// Sums the channel differences over all pixels, so 0 means the same colours throughout. Both
// images must have the same size, as the pixels are paired by index.
long distance(const Image& one, const Image& other)
{
    long sum = 0;
    for (std::size_t i = 0; i < one.pixels().size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            sum += std::abs(one.pixels()[i][c] - other.pixels()[i][c]);
        }
    }
    return sum;
}

} // namespace

// Goes by the squares, not by the pixel count: stray pixels too few to fill a square's allowance
// give "" although `pixels` is above 0. When there is a square to report, the count includes such
// strays elsewhere.
std::string PictureRange::Outside::summary() const
{
    if (blocks.empty()) {
        return "";
    }
    Rect area = blocks.front();
    for (const Rect& block : blocks) {
        area = area.united(block);
    }
    return fmt::format("{} pixels outside the range, in {} squares of {} within [{}, {}, {}, {}]", pixels,
                       blocks.size(), BLOCK, area.x, area.y, area.width, area.height);
}

PictureRange::PictureRange(const Image& drawing)
    : m_least(drawing.width(), drawing.height()), m_most(drawing.width(), drawing.height())
{
    m_least.pixels() = drawing.pixels();
    m_most.pixels() = drawing.pixels();
    m_thumbnails.push_back(thumbnailOf(drawing));
}

// Checks the size before touching the bounds, so a refused drawing leaves the range as it was.
void PictureRange::add(const Image& drawing)
{
    if (drawing.width() != m_least.width() || drawing.height() != m_least.height()) {
        throw std::invalid_argument("a drawing of another size");
    }
    for (std::size_t i = 0; i < drawing.pixels().size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            Pixel& least = m_least.pixels()[i];
            Pixel& most = m_most.pixels()[i];
            least[c] = std::min(least[c], drawing.pixels()[i][c]);
            most[c] = std::max(most[c], drawing.pixels()[i][c]);
        }
    }
    m_thumbnails.push_back(thumbnailOf(drawing));
}

void PictureRange::widen()
{
    // Reads from the old bounds and writes to a new image. Done in place, a value would travel on
    // from pixel to pixel instead of moving by one; each call of widen() adds one pixel of reach.
    const auto widened = [](const Image& range, const auto& wider) {
        Image result(range.width(), range.height());
        for (int y = 0; y < range.height(); ++y) {
            for (int x = 0; x < range.width(); ++x) {
                Pixel pixel = range.at(x, y);
                // Neighbours beyond the border are left out, so a corner pixel takes in three
                // others.
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, range.height() - 1); ++ny) {
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, range.width() - 1); ++nx) {
                        for (std::size_t c = 0; c < 3; ++c) {
                            pixel[c] = wider(pixel[c], range.at(nx, ny)[c]);
                        }
                    }
                }
                result.at(x, y) = pixel;
            }
        }
        return result;
    };
    m_least = widened(m_least, [](std::uint8_t one, std::uint8_t other) { return std::min(one, other); });
    m_most = widened(m_most, [](std::uint8_t one, std::uint8_t other) { return std::max(one, other); });
}

bool PictureRange::contains(int x, int y, const Pixel& pixel) const
{
    const Pixel& least = m_least.at(x, y);
    const Pixel& most = m_most.at(x, y);
    for (std::size_t c = 0; c < 3; ++c) {
        // With bounds of 100 and 120, values from 92 to 128 pass. One channel beyond that puts the
        // whole pixel outside.
        if (pixel[c] + ROUNDING < least[c] || pixel[c] > most[c] + ROUNDING) {
            return false;
        }
    }
    return true;
}

PictureRange::Outside PictureRange::outsideOf(const Image& picture) const
{
    if (picture.width() != m_least.width() || picture.height() != m_least.height()) {
        throw std::invalid_argument("a picture of another size");
    }
    Outside outside;
    outside.marked = Image(picture.width(), picture.height());
    for (int top = 0; top < picture.height(); top += BLOCK) {
        for (int left = 0; left < picture.width(); left += BLOCK) {
            int inBlock = 0;
            // Squares at the right and bottom may be cut short: at a width of 675 the last one
            // starts at 672 and has 3 columns. The limit of stray pixels stays the same for them,
            // and they are reported at full size.
            for (int y = top; y < std::min(top + BLOCK, picture.height()); ++y) {
                for (int x = left; x < std::min(left + BLOCK, picture.width()); ++x) {
                    const Pixel& pixel = picture.at(x, y);
                    const bool inside = contains(x, y, pixel);
                    inBlock += inside ? 0 : 1;
                    outside.marked.at(x, y) = inside
                                                  ? Pixel{static_cast<std::uint8_t>(pixel[0] / DIMMED),
                                                          static_cast<std::uint8_t>(pixel[1] / DIMMED),
                                                          static_cast<std::uint8_t>(pixel[2] / DIMMED), 255}
                                                  : MAGENTA;
                }
            }
            outside.pixels += inBlock;
            // Eight stray pixels are let pass, the ninth makes the square wrong.
            if (inBlock > STRAY_PIXELS_IN_A_BLOCK) {
                outside.blocks.push_back({1.0 * left, 1.0 * top, BLOCK, BLOCK});
            }
        }
    }
    return outside;
}

// Of equally near drawings the earliest wins. There is at least the constructor's drawing, number
// 0, to find. The picture must have the size of the drawings.
int PictureRange::nearestDrawing(const Image& picture) const
{
    const Image thumbnail = thumbnailOf(picture);
    const auto nearest = std::ranges::min_element(
        m_thumbnails, {}, [&](const Image& drawing) { return distance(drawing, thumbnail); });
    return static_cast<int>(nearest - m_thumbnails.begin());
}

} // namespace plumwick
