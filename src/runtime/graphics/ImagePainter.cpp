/*
 * Blends images and plain fills into the target image, pixel by pixel. `drawImage` copies directly
 * when source and target pixels coincide; otherwise, like `fill`, it goes through `cover`, which
 * takes target pixels back through the inverse transform and asks a shader for their colour. Both
 * ways end in `blend`, which expects colours already multiplied by alpha.
 */
#include "runtime/graphics/ImagePainter.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

using Sample = std::array<float, 4>;

Sample sampleSmoothly(const Image& image, double x, double y)
{
    // Pixel centres lie at halves, so x = 2 becomes 1.5 and mixes pixels 1 and 2 equally. Clamping
    // repeats the border pixels past the edges; it needs an image that is not empty, which
    // `drawImage` checks.
    x = std::clamp(x - 0.5, 0.0, image.width() - 1.0);
    y = std::clamp(y - 0.5, 0.0, image.height() - 1.0);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, image.width() - 1);
    const int bottom = std::min(top + 1, image.height() - 1);
    const auto across = static_cast<float>(x - left);
    const auto down = static_cast<float>(y - top);

    Sample sample{};
    for (std::size_t c = 0; c < sample.size(); ++c) {
        const float upper = image.at(left, top)[c] * (1 - across) + image.at(right, top)[c] * across;
        const float lower = image.at(left, bottom)[c] * (1 - across) + image.at(right, bottom)[c] * across;
        sample[c] = upper + (lower - upper) * down;
    }
    return sample;
}

Sample factorsOf(const Brush& brush)
{
    // The tint is multiplied by alpha as well, because samples carry their alpha in their colours.
    // A tint channel of 255 at alpha 0.5 gives a factor of 0.5.
    const auto alpha = static_cast<float>(std::clamp(brush.alpha, 0.0, 1.0));
    return {channelOf(brush.tint, 0) * alpha / 255, channelOf(brush.tint, 1) * alpha / 255,
            channelOf(brush.tint, 2) * alpha / 255, alpha};
}

void blend(Pixel& under, const Sample& over, const Sample& factors)
{
    // What the drawing does not cover lets the old pixel through. A sample of 255 at factor 0.5
    // over 100 gives 127.5 + 50 + 0.5 = 178; the added half makes the cast round, and the limit
    // keeps it from going past a byte.
    const float showing = 1 - over[3] * factors[3] / 255;
    for (std::size_t c = 0; c < under.size(); ++c) {
        const float value = over[c] * factors[c] + under[c] * showing + 0.5F;
        under[c] = static_cast<std::uint8_t>(std::min(value, 255.0F));
    }
}

bool isWhole(double value)
{
    return value == std::floor(value);
}

// Whether each pixel of the image lands on one pixel of the target, as lettering does. Smooth sampling
// then takes each pixel as it is.
bool landsPixelForPixel(const Rect& source, const Rect& area, const Matrix& transform)
{
    // `copyPixelForPixel` relies on these whole numbers when it casts its shifts to int. A near
    // miss only takes the slower way.
    return transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1 &&
           isWhole(transform.tx) && isWhole(transform.ty) && isWhole(source.x) && isWhole(source.y) &&
           isWhole(area.x) && isWhole(area.y) && source.width == area.width && source.height == area.height &&
           isWhole(area.width) && isWhole(area.height);
}

} // namespace

void ImagePainter::copyPixelForPixel(const Image& image, const Rect& source, const Rect& area,
                                     const Brush& brush)
{
    const Rect box = brush.transform.map(area).intersected(brush.clip).intersected(m_target.rect());
    if (box.empty()) {
        return;
    }
    const Sample factors = factorsOf(brush);
    // Added to a target position, this gives the source position: source x 8, area x 0 and a
    // translation of 100 give -92, so target pixel 100 reads source pixel 8.
    const auto shiftX = static_cast<int>(source.x - area.x - brush.transform.tx);
    const auto shiftY = static_cast<int>(source.y - area.y - brush.transform.ty);
    // Near and far edges round alike and the far pixel is left out, so of two clips that meet at
    // 10.4, one ends with pixel 9 and the other starts with 10.
    const auto left = static_cast<int>(std::lround(box.x));
    const auto right = static_cast<int>(std::lround(box.right()));
    const auto bottom = static_cast<int>(std::lround(box.bottom()));
    for (auto y = static_cast<int>(std::lround(box.y)); y < bottom; ++y) {
        // A source that reaches outside the image repeats its border pixels, as smooth sampling
        // does.
        const Pixel* row = &image.at(0, std::clamp(y + shiftY, 0, image.height() - 1));
        for (int x = left; x < right; ++x) {
            const Pixel& over = row[std::clamp(x + shiftX, 0, image.width() - 1)];
            // Nothing blended over a pixel leaves it as it was.
            if (over != Pixel{}) {
                blend(m_target.at(x, y), {over[0] * 1.0F, over[1] * 1.0F, over[2] * 1.0F, over[3] * 1.0F},
                      factors);
            }
        }
    }
}

template <class Shader>
void ImagePainter::cover(const Rect& area, const Brush& brush, Shader colourAt)
{
    // A transform that flattens the area has no inverse, and nothing is painted.
    const auto inverse = brush.transform.inverted();
    const Rect box = brush.transform.map(area).intersected(brush.clip).intersected(m_target.rect());
    if (!inverse || box.empty()) {
        return;
    }
    const Sample factors = factorsOf(brush);
    const auto right = static_cast<int>(std::lround(box.right()));
    const auto bottom = static_cast<int>(std::lround(box.bottom()));
    for (auto y = static_cast<int>(std::lround(box.y)); y < bottom; ++y) {
        for (auto x = static_cast<int>(std::lround(box.x)); x < right; ++x) {
            const Point local = inverse->map(Point{x + 0.5, y + 0.5});
            // The box is upright, so around a turned area it also holds pixels outside it: a
            // square turned by 45 degrees fills only half of its box.
            if (area.contains(local)) {
                blend(m_target.at(x, y), colourAt(local), factors);
            }
        }
    }
}

void ImagePainter::drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    // An empty area would make the scales below divide by zero. Only the size is tested here, and
    // `dropPixels` leaves that as it was, so the image must still have its pixels.
    if (image.empty() || area.empty()) {
        return;
    }
    if (landsPixelForPixel(source, area, brush.transform)) {
        copyPixelForPixel(image, source, area, brush);
        return;
    }
    // Source pixels per unit of the area: a source 20 wide on an area 10 wide gives 2, so 3.5 into
    // the area reads 7 into the source.
    const double scaleX = source.width / area.width;
    const double scaleY = source.height / area.height;
    cover(area, brush, [&](Point local) {
        return sampleSmoothly(image, source.x + (local.x - area.x) * scaleX,
                              source.y + (local.y - area.y) * scaleY);
    });
}

void ImagePainter::fill(const Rect& area, const Brush& brush)
{
    // Opaque white takes on exactly the brush's tint and alpha once `blend` multiplies it by the
    // factors.
    cover(area, brush, [](Point) { return Sample{255, 255, 255, 255}; });
}

} // namespace plumwick
