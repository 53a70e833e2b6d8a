#include "runtime/graphics/PixelRows.h"

#include "runtime/graphics/PixelTexture.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plumwick::pixelRows {
namespace {

constexpr std::uint32_t LANES = 0x00FF00FFU;
constexpr std::uint32_t ALPHA = 0xFF000000U;

// The four channels of a pixel in the four 16-bit lanes of a word, so that one multiplication weighs them
// all.
using Wide = std::uint64_t;
constexpr Wide WIDE_LANES = 0x00FF00FF00FF00FFULL;

[[gnu::always_inline]] inline Wide widened(std::uint32_t pixel)
{
    return (pixel & LANES) | Wide{pixel & ~LANES} << 24;
}

[[gnu::always_inline]] inline std::uint32_t narrowed(Wide wide)
{
    return static_cast<std::uint32_t>(wide & LANES) | (static_cast<std::uint32_t>(wide >> 24) & ~LANES);
}

// From `near` towards `far` by `weight / 256`.
[[gnu::always_inline]] inline Wide mixed(Wide near, Wide far, std::uint32_t weight)
{
    return ((near * (256 - weight) + far * weight) >> 8) & WIDE_LANES;
}

// Each channel times `factor / 255`, rounded.
[[gnu::always_inline]] inline std::uint32_t dimmed(std::uint32_t pixel, std::uint32_t factor)
{
    Wide wide = widened(pixel) * factor + 0x0080008000800080ULL;
    wide = ((wide + ((wide >> 8) & WIDE_LANES)) >> 8) & WIDE_LANES;
    return narrowed(wide);
}

// The four pixels from `near` in two rows, mixed.
[[gnu::always_inline]] inline std::uint32_t bilinear(const std::uint32_t* upper, const std::uint32_t* lower,
                                                     std::uint32_t across, std::uint32_t down)
{
    const std::uint32_t corner = upper[0];
    // Flat colours, and nothing at all, are common in drawn art.
    if (corner == upper[1] && corner == lower[0] && corner == lower[1]) {
        return corner;
    }
    const Wide top = mixed(widened(corner), widened(upper[1]), across);
    const Wide bottom = mixed(widened(lower[0]), widened(lower[1]), across);
    return narrowed(mixed(top, bottom, down));
}

[[gnu::always_inline]] inline void put(std::uint32_t& to, std::uint32_t colour, const PixelShade& shade,
                                       bool replaces)
{
    if (replaces) {
        to = colour;
    } else {
        blend(to, shaded(colour, shade));
    }
}

// Where a sample lies: the first of the four pixels it mixes in each of two rows, and how it mixes them.
struct Corner {
    const std::uint32_t* upper;
    const std::uint32_t* lower;
    std::uint32_t across;
    std::uint32_t down;
};

// What a sample needs of a texture, held apart from it so that writing pixels does not make the compiler read
// it again.
struct Texels {
    explicit Texels(const PixelTexture& texture)
        : first(texture.row(0)), stride(texture.stride), lastX(texture.width - 1), lastY(texture.height - 1)
    {}

    const std::uint32_t* first;
    std::int64_t stride;
    std::int64_t lastX;
    std::int64_t lastY;
};

[[gnu::always_inline]] inline Corner cornerAt(const Texels& texels, std::int64_t u, std::int64_t v)
{
    std::int64_t x = u >> 32;
    std::int64_t y = v >> 32;
    auto across = static_cast<std::uint32_t>(u >> 24) & 255;
    auto down = static_cast<std::uint32_t>(v >> 24) & 255;
    // Beyond the outer pixels' centres the edge goes on.
    if (static_cast<std::uint64_t>(x) >= static_cast<std::uint64_t>(texels.lastX) ||
        static_cast<std::uint64_t>(y) >= static_cast<std::uint64_t>(texels.lastY)) {
        if (x < 0 || x >= texels.lastX) {
            across = 0;
            x = std::clamp<std::int64_t>(x, 0, texels.lastX);
        }
        if (y < 0 || y >= texels.lastY) {
            down = 0;
            y = std::clamp<std::int64_t>(y, 0, texels.lastY);
        }
    }
    const std::uint32_t* upper = texels.first + y * texels.stride + x;
    return {upper, upper + texels.stride, across, down};
}

#if defined(__SSE2__)

// Two pixels in the 16-bit lanes of a register, blue first.
using Lanes = __m128i;

[[gnu::always_inline]] inline Lanes twoPixels(const std::uint32_t* from)
{
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from)), _mm_setzero_si128());
}

[[gnu::always_inline]] inline void store(std::uint32_t* to, Lanes pixels)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(pixels, pixels));
}

[[gnu::always_inline]] inline Lanes mix(Lanes near, Lanes far, Lanes weight)
{
    const Lanes rest = _mm_sub_epi16(_mm_set1_epi16(256), weight);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(near, rest), _mm_mullo_epi16(far, weight)), 8);
}

[[gnu::always_inline]] inline Lanes times(Lanes pixels, Lanes factors)
{
    return _mm_srli_epi16(_mm_mullo_epi16(pixels, factors), 8);
}

[[gnu::always_inline]] inline Lanes over(Lanes over, Lanes under)
{
    const Lanes alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
    const Lanes showing = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    Lanes dimmed = _mm_add_epi16(_mm_mullo_epi16(under, showing), _mm_set1_epi16(128));
    dimmed = _mm_srli_epi16(_mm_add_epi16(dimmed, _mm_srli_epi16(dimmed, 8)), 8);
    return _mm_add_epi16(over, dimmed);
}

// Two samples, each of two pixels side by side in two rows.
[[gnu::always_inline]] inline Lanes bilinear(const Corner& first, const Corner& second)
{
    const auto pairs = [](const std::uint32_t* one, const std::uint32_t* other, Lanes& near, Lanes& far) {
        const __m128i both = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(one)),
                                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(other)));
        near = _mm_unpacklo_epi8(both, _mm_setzero_si128());
        far = _mm_unpackhi_epi8(both, _mm_setzero_si128());
    };
    Lanes upperNear;
    Lanes upperFar;
    Lanes lowerNear;
    Lanes lowerFar;
    pairs(first.upper, second.upper, upperNear, upperFar);
    pairs(first.lower, second.lower, lowerNear, lowerFar);
    // Each weight in the four lanes of its pixel.
    const Lanes both = _mm_set_epi32(0, static_cast<int>(second.across | second.down << 16), 0,
                                     static_cast<int>(first.across | first.down << 16));
    const Lanes across = _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, 0x00), 0x00);
    const Lanes down = _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, 0x55), 0x55);
    return mix(mix(upperNear, upperFar, across), mix(lowerNear, lowerFar, across), down);
}

[[gnu::always_inline]] inline void putTwo(std::uint32_t* to, Lanes colours, const PixelShade& shade,
                                          bool replaces)
{
    if (!replaces) {
        if (!shade.isPlain()) {
            colours = times(colours, _mm_set1_epi64x(static_cast<long long>(shade.lanes())));
        }
        colours = over(colours, twoPixels(to));
    }
    store(to, colours);
}

#endif

} // namespace

Tap tapAt(double at, int size)
{
    const double start = at - 0.5;
    if (!(start > 0)) {
        return {};
    }
    if (start >= size - 1) {
        return {size - 1, 0};
    }
    const auto near = static_cast<int>(start);
    return {near, static_cast<std::uint32_t>((start - near) * 256)};
}

std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor)
{
    return narrowed((widened(pixel) * factor >> 8) & WIDE_LANES);
}

std::uint32_t shaded(std::uint32_t pixel, const PixelShade& shade)
{
    if (shade.isWhite()) {
        return shade.alpha == 256 ? pixel : scaled(pixel, shade.alpha);
    }
    return ((pixel >> 24) * shade.alpha >> 8) << 24 | (((pixel >> 16) & 255) * shade.red >> 8) << 16 |
           (((pixel >> 8) & 255) * shade.green >> 8) << 8 | ((pixel & 255) * shade.blue >> 8);
}

void blend(std::uint32_t& under, std::uint32_t over)
{
    if (over >= ALPHA) {
        under = over;
    } else if (over != 0) {
        under = over + dimmed(under, 255 - (over >> 24));
    }
}

std::uint32_t sampleAt(const PixelTexture& texture, std::int64_t u, std::int64_t v)
{
    const Corner corner = cornerAt(Texels(texture), u, v);
    return bilinear(corner.upper, corner.lower, corner.across, corner.down);
}

void copy(std::uint32_t* to, const std::uint32_t* from, int count, const PixelShade& shade)
{
    int i = 0;
#if defined(__SSE2__)
    const Lanes factors = _mm_set1_epi64x(static_cast<long long>(shade.lanes()));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(ALPHA));
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        // Text and drawn art are mostly empty or solid.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, _mm_setzero_si128())) == 0xFFFF) {
            continue;
        }
        if (shade.isPlain() &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, alpha), alpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), pixels);
            continue;
        }
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        Lanes low = _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
        Lanes high = _mm_unpackhi_epi8(pixels, _mm_setzero_si128());
        if (!shade.isPlain()) {
            low = times(low, factors);
            high = times(high, factors);
        }
        low = over(low, _mm_unpacklo_epi8(under, _mm_setzero_si128()));
        high = over(high, _mm_unpackhi_epi8(under, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        blend(to[i], shaded(from[i], shade));
    }
}

void fill(std::uint32_t* to, int count, std::uint32_t colour)
{
    int i = 0;
#if defined(__SSE2__)
    const Lanes colours = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
    for (; i + 2 <= count; i += 2) {
        store(to + i, over(colours, twoPixels(to + i)));
    }
#endif
    for (; i < count; ++i) {
        blend(to[i], colour);
    }
}

void stretch(std::uint32_t* to, int count, const Tap* across, const std::uint32_t* upper,
             const std::uint32_t* lower, std::uint32_t down, const PixelShade& shade, bool replaces)
{
    const auto cornerOf = [&](const Tap& tap) {
        return Corner{upper + tap.near, lower + tap.near, tap.weight, down};
    };
    int i = 0;
#if defined(__SSE2__)
    for (; i + 2 <= count; i += 2) {
        putTwo(to + i, bilinear(cornerOf(across[i]), cornerOf(across[i + 1])), shade, replaces);
    }
#endif
    for (; i < count; ++i) {
        const Corner corner = cornerOf(across[i]);
        put(to[i], bilinear(corner.upper, corner.lower, corner.across, corner.down), shade, replaces);
    }
}

void sample(std::uint32_t* to, int count, Walk walk, const PixelTexture& texture, const PixelShade& shade,
            bool replaces)
{
    const Texels texels(texture);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 2 <= count; i += 2) {
        const Corner first = cornerAt(texels, walk.u, walk.v);
        const Corner second = cornerAt(texels, walk.u + walk.acrossU, walk.v + walk.acrossV);
        walk.u += 2 * walk.acrossU;
        walk.v += 2 * walk.acrossV;
        putTwo(to + i, bilinear(first, second), shade, replaces);
    }
#endif
    for (; i < count; ++i) {
        const Corner corner = cornerAt(texels, walk.u, walk.v);
        walk.u += walk.acrossU;
        walk.v += walk.acrossV;
        put(to[i], bilinear(corner.upper, corner.lower, corner.across, corner.down), shade, replaces);
    }
}

} // namespace plumwick::pixelRows
