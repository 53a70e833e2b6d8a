/*
 * Changes an image in place with a blur, glow, drop shadow or colour matrix, and tells how far
 * such an effect spreads. The kind held by the variant picks the overload of `apply` or `reach`,
 * so a new kind needs both. A glow runs as a shadow at distance 0, and a shadow blurs a copy of
 * the alpha channel before tinting the pixels from it. The image keeps its size, so whatever
 * spreads past its edges is lost.
 */
#include "runtime/graphics/Filter.h"

#include "runtime/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumwick {
namespace {

constexpr int ALPHA = 3;

// One channel of an image, from 0 to 255.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Plane(const Image& image, int channel) : width(image.width()), height(image.height())
    {
        values.reserve(image.pixels().size());
        for (const Pixel& pixel : image.pixels()) {
            values.push_back(pixel[channel]);
        }
    }

    // Outside the plane reads as 0, so a shifted shadow finds transparency there.
    float at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? values[y * width + x] : 0;
    }
};

std::uint8_t toByte(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// Replaces each of `count` values, `stride` apart, by the mean of those within `radius` of it.
void blurLine(float* line, int count, int stride, int radius)
{
    std::vector<float> sums(count + 1);
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + line[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        line[i * stride] =
            (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
    }
}

void blur(Plane& plane, const BlurFilter& filter, double density)
{
    // The blur is the full width of the box, hence the half: a blur of 4 at density 1 gives radius
    // 2, a box of 5 pixels.
    const auto radiusX = static_cast<int>(std::lround(std::max(filter.blurX, 0.0) * density / 2));
    const auto radiusY = static_cast<int>(std::lround(std::max(filter.blurY, 0.0) * density / 2));
    for (int pass = 0; pass < filter.quality; ++pass) {
        for (int y = 0; y < plane.height; ++y) {
            blurLine(&plane.values[y * plane.width], plane.width, 1, radiusX);
        }
        for (int x = 0; x < plane.width; ++x) {
            blurLine(&plane.values[x], plane.height, plane.width, radiusY);
        }
    }
}

// `spread` is how much of the blurred outline lies on this pixel, from 0 to 1.
void addGlow(Pixel& pixel, double spread, const GlowFilter& glow)
{
    const double solid = pixel[ALPHA] / 255.0;
    // An outer glow goes behind the object, filling only what the pixel leaves transparent; an
    // inner one replaces part of the object and keeps its alpha. For an outer glow of full
    // strength and alpha, spread 0.5 on a pixel of alpha 51 adds 0.5 * 0.8 = 0.4, so the alpha
    // becomes 51 + 102 = 153.
    const double strength = std::min(1.0, (glow.inner ? 1 - spread : spread) * glow.strength) * glow.alpha;
    const double added = strength * (glow.inner ? solid : 1 - solid);
    const double kept = glow.knockout ? 0 : (glow.inner ? 1 - strength : 1);
    for (int c = 0; c < ALPHA; ++c) {
        pixel[c] = toByte(pixel[c] * kept + channelOf(glow.colour, c) * added);
    }
    pixel[ALPHA] = toByte(pixel[ALPHA] * kept + 255 * added);
}

void apply(const DropShadowFilter& shadow, Image& image, double density)
{
    // Taken before the loop below, which overwrites the alpha that the outline comes from.
    Plane outline(image, ALPHA);
    blur(outline, shadow.glow.blur, density);
    const double angle = shadow.angle * std::numbers::pi / 180;
    // Whole pixels: 45 degrees and distance 4 at density 1 give 2.83, so 3 right and 3 down.
    const auto shiftX = static_cast<int>(std::lround(std::cos(angle) * shadow.distance * density));
    const auto shiftY = static_cast<int>(std::lround(std::sin(angle) * shadow.distance * density));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            addGlow(image.at(x, y), outline.at(x - shiftX, y - shiftY) / 255.0, shadow.glow);
        }
    }
}

void apply(const GlowFilter& glow, Image& image, double density)
{
    apply(DropShadowFilter{glow, 0, 0}, image, density);
}

void apply(const BlurFilter& filter, Image& image, double density)
{
    // Colours are blurred as stored, multiplied by alpha, so transparent pixels lend no colour to
    // their neighbours.
    for (int channel = 0; channel <= ALPHA; ++channel) {
        Plane plane(image, channel);
        blur(plane, filter, density);
        for (std::size_t i = 0; i < plane.values.size(); ++i) {
            image.pixels()[i][channel] = toByte(plane.values[i]);
        }
    }
}

void apply(const ColourMatrixFilter& filter, Image& image, double /*density*/)
{
    for (Pixel& pixel : image.pixels()) {
        // The matrix works on colours not multiplied by alpha. A fully transparent pixel has none
        // to recover, but the constant column can still make it visible.
        const double toStraight = pixel[ALPHA] == 0 ? 0 : 255.0 / pixel[ALPHA];
        // `before` is a copy because the loop below overwrites channels that later rows still
        // read.
        const auto mixed = [&, before = pixel](int channel) {
            const double* row = &filter.matrix[channel * 5];
            const double colours = row[0] * before[0] + row[1] * before[1] + row[2] * before[2];
            return std::clamp(colours * toStraight + row[3] * before[ALPHA] + row[4], 0.0, 255.0);
        };
        // Worked out first, since the new colours are multiplied by the new alpha.
        const double alpha = mixed(ALPHA);
        for (int c = 0; c < ALPHA; ++c) {
            pixel[c] = toByte(mixed(c) * alpha / 255);
        }
        pixel[ALPHA] = toByte(alpha);
    }
}

double reach(const BlurFilter& filter)
{
    // Passes add up, by about half the blur each: blurs of 4 and 2 with quality 2 reach 4 * 2 / 2
    // + 1 = 5 units.
    return std::max(filter.blurX, filter.blurY) * filter.quality / 2 + 1;
}

double reach(const GlowFilter& glow)
{
    return reach(glow.blur);
}

double reach(const DropShadowFilter& shadow)
{
    // The whole distance is added whatever the angle, so one number serves both axes.
    return reach(shadow.glow) + std::abs(shadow.distance);
}

double reach(const ColourMatrixFilter& /*filter*/)
{
    return 0;
}

} // namespace

double filterReach(const Filter& filter)
{
    return std::visit([](const auto& kind) { return reach(kind); }, filter);
}

void applyFilter(const Filter& filter, Image& image, double density)
{
    // `blur` takes the address of a row's first value, which an empty image does not have.
    if (!image.empty()) {
        std::visit([&](const auto& kind) { plumwick::apply(kind, image, density); }, filter);
    }
}

} // namespace plumwick
