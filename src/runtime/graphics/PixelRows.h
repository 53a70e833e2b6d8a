#pragma once

#include "runtime/graphics/PixelShade.h"

#include <cstdint>

namespace plumwick {
struct PixelTexture;
} // namespace plumwick

// The arithmetic of premultiplied pixels, 0xAARRGGBB, a row at a time, on several pixels at once where the
// processor can: the work of `PixelDraw`. Either way the results are the same.
namespace plumwick::pixelRows {

// A smooth sample along one axis of a texture: `weight` of 256 from the pixel after `near`, the rest from
// `near`.
struct Tap {
    int near = 0;
    std::uint32_t weight = 0;
};

// The tap at `at`, in pixels from the start of an axis `size` pixels long. The pixels' centres lie half a
// pixel in, and beyond the outer ones the edge goes on.
Tap tapAt(double at, int size);

// How many pixels at a time the rows are worked out.
enum class Width { ONE, TWO, FOUR };
// The most that this processor can.
Width widest();
// The width that painting uses from now on, at most the widest: all give the same pixels, and the tests
// compare them.
void setWidth(Width width);

// Where a row of samples starts in a texture, in 32.32 fixed point, and how far it goes a pixel.
struct Walk {
    std::int64_t u = 0;
    std::int64_t v = 0;
    std::int64_t acrossU = 0;
    std::int64_t acrossV = 0;
};

// Each channel times `factor / 256`.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor);
std::uint32_t shaded(std::uint32_t pixel, const PixelShade& shade);
void blend(std::uint32_t& under, std::uint32_t over);
// A smooth sample, the texture's edges going on beyond it.
std::uint32_t sampleAt(const PixelTexture& texture, std::int64_t u, std::int64_t v);

// Where `replaces`, for an opaque texture under a plain shade, the pixels are put in place of those under
// them rather than laid over them. A shade comes as a value, so that writing pixels does not make the
// compiler read it again.

// Lays `count` pixels from `from`, shaded, over those from `to`.
void copy(std::uint32_t* to, const std::uint32_t* from, int count, PixelShade shade);
// Lays a premultiplied colour over `count` pixels.
void fill(std::uint32_t* to, int count, std::uint32_t colour);
// Mixes each pixel from the rows `upper` and `lower`, `down` of 256 from the lower.
void stretch(std::uint32_t* to, int count, const Tap* across, const std::uint32_t* upper,
             const std::uint32_t* lower, std::uint32_t down, PixelShade shade, bool replaces);
// Asks for `count` pixels from `row`, ahead of reading or writing them.
void prefetchRow(const std::uint32_t* row, int count);
// Asks for what `sample` will read and write, ahead of it.
void prefetch(const std::uint32_t* to, int count, Walk walk, const PixelTexture& texture);
// Whether every sample along the walk, the texture's edges going on beyond it, mixes only pixels of nothing,
// as along most of a turned drawing's edges. It may say no where the rows it reads show something elsewhere.
bool showsNothing(const PixelTexture& texture, Walk walk, int count);
// Samples the texture smoothly along the walk.
void sample(std::uint32_t* to, int count, Walk walk, const PixelTexture& texture, PixelShade shade,
            bool replaces);

} // namespace plumwick::pixelRows
