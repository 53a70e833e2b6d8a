#include "runtime/graphics/PixelRows.h"

#include "runtime/graphics/PixelTexture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace plumwick::pixelRows {
namespace {

// Pixels to a line of the cache.
constexpr int LINE = 16;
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

// A sample whose four pixels all lie inside the texture.
[[gnu::always_inline]] inline Corner cornerInside(const Texels& texels, std::int64_t u, std::int64_t v)
{
    const std::uint32_t* upper = texels.first + (v >> 32) * texels.stride + (u >> 32);
    return {upper, upper + texels.stride, static_cast<std::uint32_t>(u >> 24) & 255,
            static_cast<std::uint32_t>(v >> 24) & 255};
}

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

// `over` laid over `under`, of which `showing / 255` shows through.
[[gnu::always_inline]] inline Lanes overShowing(Lanes over, Lanes under, Lanes showing)
{
    Lanes dimmed = _mm_add_epi16(_mm_mullo_epi16(under, showing), _mm_set1_epi16(128));
    dimmed = _mm_srli_epi16(_mm_add_epi16(dimmed, _mm_srli_epi16(dimmed, 8)), 8);
    return _mm_add_epi16(over, dimmed);
}

[[gnu::always_inline]] inline Lanes over(Lanes over, Lanes under)
{
    const Lanes alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
    return overShowing(over, under, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
}

// The two pixels side by side from `from`, for each of two samples: the first sample's in the low half.
[[gnu::always_inline]] inline __m128i pairs(const std::uint32_t* first, const std::uint32_t* second)
{
    return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)));
}

// Two samples from their pixels, `pairs` of each row.
[[gnu::always_inline]] inline Lanes bilinear(const Corner& first, const Corner& second, __m128i upper,
                                             __m128i lower)
{
    const Lanes upperNear = _mm_unpacklo_epi8(upper, _mm_setzero_si128());
    const Lanes upperFar = _mm_unpackhi_epi8(upper, _mm_setzero_si128());
    const Lanes lowerNear = _mm_unpacklo_epi8(lower, _mm_setzero_si128());
    const Lanes lowerFar = _mm_unpackhi_epi8(lower, _mm_setzero_si128());
    // Each weight in the four lanes of its pixel.
    const Lanes both = _mm_set_epi32(0, static_cast<int>(second.across | second.down << 16), 0,
                                     static_cast<int>(first.across | first.down << 16));
    const Lanes across = _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, 0x00), 0x00);
    const Lanes down = _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, 0x55), 0x55);
    return mix(mix(upperNear, upperFar, across), mix(lowerNear, lowerFar, across), down);
}

// Two samples, each of two pixels side by side in two rows.
[[gnu::always_inline]] inline Lanes bilinear(const Corner& first, const Corner& second)
{
    return bilinear(first, second, pairs(first.upper, second.upper), pairs(first.lower, second.lower));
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

// The samples from `first` to `end` of a walk, each of whose four pixels lie inside the texture, one at a
// time.
void insideOne(std::uint32_t* to, int first, int end, const Walk& walk, const Texels& texels,
               PixelShade shade, bool replaces)
{
    for (int i = first; i < end; ++i) {
        const Corner corner = cornerInside(texels, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV);
        put(to[i], bilinear(corner.upper, corner.lower, corner.across, corner.down), shade, replaces);
    }
}

#if defined(__SSE2__)

// As `insideOne`, two at a time, up to where fewer are left; returns where it stopped.
int insideTwo(std::uint32_t* to, int first, int end, const Walk& walk, const Texels& texels, PixelShade shade,
              bool replaces)
{
    int i = first;
    for (; i + 2 <= end; i += 2) {
        const Corner one = cornerInside(texels, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV);
        const Corner other =
            cornerInside(texels, walk.u + (i + 1) * walk.acrossU, walk.v + (i + 1) * walk.acrossV);
        const __m128i upper = pairs(one.upper, other.upper);
        const __m128i lower = pairs(one.lower, other.lower);
        // Drawn art is mostly empty around its shapes, and nothing laid over a pixel leaves it.
        if (!replaces &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(upper, lower), _mm_setzero_si128())) == 0xFFFF) {
            continue;
        }
        // Flat colours are common in drawn art, and mixing one with itself gives it.
        const __m128i flat = _mm_shuffle_epi32(upper, 0x00);
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(upper, flat), _mm_cmpeq_epi32(lower, flat));
        const Lanes colours = _mm_movemask_epi8(same) == 0xFFFF ? _mm_unpacklo_epi8(flat, _mm_setzero_si128())
                                                                : bilinear(one, other, upper, lower);
        // Opaque colours, unshaded, hide what is under them.
        const __m128i alpha = _mm_set1_epi64x(0x00FF000000000000LL);
        if (shade.isPlain() &&
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(colours, alpha), alpha)) == 0xFFFF) {
            store(to + i, colours);
            continue;
        }
        putTwo(to + i, colours, shade, replaces);
    }
    return i;
}

// Four pixels in the 16-bit lanes of a register, blue first, two in each half; or four samples, one in each
// 64-bit lane.
using Quad = __m256i;

[[gnu::always_inline, gnu::target("avx2")]] inline Quad mixFour(Quad near, Quad far, Quad weight)
{
    const Quad rest = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(near, rest), _mm256_mullo_epi16(far, weight)), 8);
}

// As `overShowing`, four pixels at a time.
[[gnu::always_inline, gnu::target("avx2")]] inline Quad overShowingFour(Quad over, Quad under, Quad showing)
{
    Quad dimmed = _mm256_add_epi16(_mm256_mullo_epi16(under, showing), _mm256_set1_epi16(128));
    dimmed = _mm256_srli_epi16(_mm256_add_epi16(dimmed, _mm256_srli_epi16(dimmed, 8)), 8);
    return _mm256_add_epi16(over, dimmed);
}

[[gnu::always_inline, gnu::target("avx2")]] inline Quad overFour(Quad over, Quad under)
{
    const Quad alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(over, 0xFF), 0xFF);
    return overShowingFour(over, under, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha));
}

[[gnu::always_inline, gnu::target("avx2")]] inline Quad timesFour(Quad pixels, Quad factors)
{
    return _mm256_srli_epi16(_mm256_mullo_epi16(pixels, factors), 8);
}

// The weights of four samples from their coordinates, in the four lanes of each one's pixel.
[[gnu::always_inline, gnu::target("avx2")]] inline Quad weightsOf(Quad at)
{
    const Quad weights = _mm256_and_si256(_mm256_srli_epi64(at, 24), _mm256_set1_epi64x(255));
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(weights, 0x00), 0x00);
}

// The near and the far pixels of four samples, from the two side by side in each 64-bit lane of `pairs`.
[[gnu::always_inline, gnu::target("avx2")]] inline void split(Quad pairs, Quad& near, Quad& far)
{
    const Quad ordered = _mm256_shuffle_epi32(pairs, 0xD8);
    near = _mm256_unpacklo_epi8(ordered, _mm256_setzero_si256());
    far = _mm256_unpackhi_epi8(ordered, _mm256_setzero_si256());
}

// Four samples, from the pairs of pixels of each in the upper and the lower row.
[[gnu::always_inline, gnu::target("avx2")]] inline Quad bilinearFour(Quad upper, Quad lower, Quad across,
                                                                     Quad down)
{
    Quad upperNear;
    Quad upperFar;
    Quad lowerNear;
    Quad lowerFar;
    split(upper, upperNear, upperFar);
    split(lower, lowerNear, lowerFar);
    return mixFour(mixFour(upperNear, upperFar, across), mixFour(lowerNear, lowerFar, across), down);
}

[[gnu::always_inline, gnu::target("avx2")]] inline void putFour(std::uint32_t* to, Quad colours,
                                                                PixelShade shade, bool replaces)
{
    auto* target = reinterpret_cast<__m128i*>(to);
    // Opaque colours, unshaded, hide what is under them.
    const bool hides =
        shade.isPlain() && _mm256_testc_si256(colours, _mm256_set1_epi64x(0x00FF000000000000LL)) != 0;
    if (!replaces && !hides) {
        if (!shade.isPlain()) {
            colours = timesFour(colours, _mm256_set1_epi64x(static_cast<long long>(shade.lanes())));
        }
        colours = overFour(colours, _mm256_cvtepu8_epi16(_mm_loadu_si128(target)));
    }
    const Quad packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(colours, colours), 0x08);
    _mm_storeu_si128(target, _mm256_castsi256_si128(packed));
}

// The two pixels side by side at each of four places of a texture, the first's in the lowest lane.
[[gnu::always_inline, gnu::target("avx2")]] inline Quad pairsOfFour(const std::uint32_t* first, Quad places)
{
    const __m128i low = _mm256_castsi256_si128(places);
    const __m128i high = _mm256_extracti128_si256(places, 1);
    const auto pair = [&](std::int64_t place) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + place));
    };
    const __m128i lower = _mm_unpacklo_epi64(pair(_mm_cvtsi128_si64(low)), pair(_mm_extract_epi64(low, 1)));
    const __m128i upper = _mm_unpacklo_epi64(pair(_mm_cvtsi128_si64(high)), pair(_mm_extract_epi64(high, 1)));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lower), upper, 1);
}

// Four samples from the pairs of pixels of each in the upper and the lower row, and their weights.
[[gnu::always_inline, gnu::target("avx2")]] inline void putFourSamples(std::uint32_t* to, Quad upper,
                                                                       Quad lower, Quad across, Quad down,
                                                                       PixelShade shade, bool replaces)
{
    // Drawn art is mostly empty around its shapes, and nothing laid over a pixel leaves it.
    const Quad any = _mm256_or_si256(upper, lower);
    if (!replaces && _mm256_testz_si256(any, any) != 0) {
        return;
    }
    // Flat colours are common in drawn art, and mixing one with itself gives it.
    const Quad flat = _mm256_broadcastd_epi32(_mm256_castsi256_si128(upper));
    if (_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi32(upper, flat), _mm256_cmpeq_epi32(lower, flat))) == -1) {
        putFour(to, _mm256_unpacklo_epi8(flat, _mm256_setzero_si256()), shade, replaces);
        return;
    }
    putFour(to, bilinearFour(upper, lower, across, down), shade, replaces);
}

// Where the four samples from `first` lie along one axis.
[[gnu::always_inline, gnu::target("avx2")]] inline Quad along(std::int64_t start, std::int64_t step,
                                                              int first)
{
    return _mm256_set_epi64x(start + (first + 3) * step, start + (first + 2) * step,
                             start + (first + 1) * step, start + first * step);
}

// As `insideTwo`, four at a time.
[[gnu::target("avx2")]] int insideFour(std::uint32_t* to, int first, int end, const Walk& walk,
                                       const Texels& texels, PixelShade shade, bool replaces)
{
    Quad u = along(walk.u, walk.acrossU, first);
    Quad v = along(walk.v, walk.acrossV, first);
    const Quad stepU = _mm256_set1_epi64x(4 * walk.acrossU);
    const Quad stepV = _mm256_set1_epi64x(4 * walk.acrossV);
    const Quad stride = _mm256_set1_epi64x(texels.stride);
    int i = first;
    for (; i + 4 <= end; i += 4) {
        // Inside the texture a sample's row and column are whole numbers of 31 bits at most.
        const Quad places =
            _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(v, 32), stride), _mm256_srli_epi64(u, 32));
        const Quad upper = pairsOfFour(texels.first, places);
        const Quad lower = pairsOfFour(texels.first + texels.stride, places);
        const Quad across = weightsOf(u);
        const Quad down = weightsOf(v);
        u = _mm256_add_epi64(u, stepU);
        v = _mm256_add_epi64(v, stepV);
        putFourSamples(to + i, upper, lower, across, down, shade, replaces);
    }
    return i;
}

// As `stretch`, four at a time, up to where fewer are left; returns where it stopped.
[[gnu::target("avx2")]] int stretchFour(std::uint32_t* to, int count, const Tap* across,
                                        const std::uint32_t* upper, const std::uint32_t* lower,
                                        std::uint32_t down, PixelShade shade, bool replaces)
{
    static_assert(sizeof(Tap) == 8 && offsetof(Tap, weight) == 4);
    const Quad downs = _mm256_set1_epi16(static_cast<short>(down));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Each tap's pixel in the low half of its 64-bit lane, and its weight in the high half.
        const Quad taps = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(across + i));
        const Quad places = _mm256_and_si256(taps, _mm256_set1_epi64x(0xFFFFFFFFLL));
        const Quad weights = _mm256_srli_epi64(taps, 32);
        putFourSamples(to + i, pairsOfFour(upper, places), pairsOfFour(lower, places),
                       _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(weights, 0x00), 0x00), downs, shade,
                       replaces);
    }
    return i;
}

// As `copy`, four pixels at a time, up to where fewer are left; returns where it stopped.
int copyFour(std::uint32_t* to, const std::uint32_t* from, int count, PixelShade shade)
{
    const Lanes factors = _mm_set1_epi64x(static_cast<long long>(shade.lanes()));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(ALPHA));
    int i = 0;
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
    return i;
}

// As `copyFour`, eight at a time.
[[gnu::target("avx2")]] int copyEight(std::uint32_t* to, const std::uint32_t* from, int count,
                                      PixelShade shade)
{
    const Quad factors = _mm256_set1_epi64x(static_cast<long long>(shade.lanes()));
    const Quad alpha = _mm256_set1_epi32(static_cast<int>(ALPHA));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* target = reinterpret_cast<__m256i*>(to + i);
        const Quad pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        // Text and drawn art are mostly empty or solid.
        if (_mm256_testz_si256(pixels, pixels) != 0) {
            continue;
        }
        if (shade.isPlain() && _mm256_testc_si256(pixels, alpha) != 0) {
            _mm256_storeu_si256(target, pixels);
            continue;
        }
        const Quad under = _mm256_loadu_si256(target);
        Quad low = _mm256_unpacklo_epi8(pixels, _mm256_setzero_si256());
        Quad high = _mm256_unpackhi_epi8(pixels, _mm256_setzero_si256());
        if (!shade.isPlain()) {
            low = timesFour(low, factors);
            high = timesFour(high, factors);
        }
        low = overFour(low, _mm256_unpacklo_epi8(under, _mm256_setzero_si256()));
        high = overFour(high, _mm256_unpackhi_epi8(under, _mm256_setzero_si256()));
        _mm256_storeu_si256(target, _mm256_packus_epi16(low, high));
    }
    return i;
}

// As `fill`, four pixels at a time, up to where fewer are left; returns where it stopped.
int fillFour(std::uint32_t* to, int count, std::uint32_t colour)
{
    const Lanes colours = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
    const Lanes showing = _mm_set1_epi16(static_cast<short>(255 - (colour >> 24)));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* target = reinterpret_cast<__m128i*>(to + i);
        const __m128i under = _mm_loadu_si128(target);
        const Lanes low = overShowing(colours, _mm_unpacklo_epi8(under, _mm_setzero_si128()), showing);
        const Lanes high = overShowing(colours, _mm_unpackhi_epi8(under, _mm_setzero_si128()), showing);
        _mm_storeu_si128(target, _mm_packus_epi16(low, high));
    }
    return i;
}

// As `fillFour`, eight at a time.
[[gnu::target("avx2")]] int fillEight(std::uint32_t* to, int count, std::uint32_t colour)
{
    const Quad colours =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), _mm256_setzero_si256());
    const Quad showing = _mm256_set1_epi16(static_cast<short>(255 - (colour >> 24)));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* target = reinterpret_cast<__m256i*>(to + i);
        const Quad under = _mm256_loadu_si256(target);
        const Quad low =
            overShowingFour(colours, _mm256_unpacklo_epi8(under, _mm256_setzero_si256()), showing);
        const Quad high =
            overShowingFour(colours, _mm256_unpackhi_epi8(under, _mm256_setzero_si256()), showing);
        _mm256_storeu_si256(target, _mm256_packus_epi16(low, high));
    }
    return i;
}

#endif

// The samples from `first` to `end` of a walk, the texture's edges going on beyond it.
void clamped(std::uint32_t* to, int first, int end, const Walk& walk, const Texels& texels, PixelShade shade,
             bool replaces, Width width)
{
    int i = first;
#if defined(__SSE2__)
    for (; width != Width::ONE && i + 2 <= end; i += 2) {
        const Corner one = cornerAt(texels, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV);
        const Corner other =
            cornerAt(texels, walk.u + (i + 1) * walk.acrossU, walk.v + (i + 1) * walk.acrossV);
        putTwo(to + i, bilinear(one, other), shade, replaces);
    }
#endif
    for (; i < end; ++i) {
        const Corner corner = cornerAt(texels, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV);
        put(to[i], bilinear(corner.upper, corner.lower, corner.across, corner.down), shade, replaces);
    }
}

// The first i from `first` up to `end` at which `start + i * step` has reached `threshold`, `step` being
// above nought, or `end`. A division of doubles comes within a pixel or two of it, and the walk's own
// arithmetic settles it.
int firstReaching(std::int64_t start, std::int64_t step, std::int64_t threshold, int first, int end)
{
    const double guess =
        std::ceil((static_cast<double>(threshold) - static_cast<double>(start)) / static_cast<double>(step));
    auto i =
        static_cast<int>(std::min(std::max(guess, static_cast<double>(first)), static_cast<double>(end)));
    while (i > first && start + std::int64_t{i - 1} * step >= threshold) {
        --i;
    }
    while (i < end && start + std::int64_t{i} * step < threshold) {
        ++i;
    }
    return i;
}

// Narrows [first, end) to the pixels i at which `start + i * step` lies in [0, limit).
void narrowInside(std::int64_t start, std::int64_t step, std::int64_t limit, int& first, int& end)
{
    const auto inside = [&](int i) {
        const std::int64_t at = start + std::int64_t{i} * step;
        return at >= 0 && at < limit;
    };
    // Mostly a row lies wholly inside, and then so do all between its ends.
    if (first >= end || (inside(first) && inside(end - 1))) {
        return;
    }
    if (step > 0) {
        first = firstReaching(start, step, 0, first, end);
        end = firstReaching(start, step, limit, first, end);
    } else if (step < 0) {
        // Going down, a value lies below `limit` where its negation has reached `1 - limit`.
        first = firstReaching(-start, -step, 1 - limit, first, end);
        end = firstReaching(-start, -step, 1, first, end);
    } else if (start < 0 || start >= limit) {
        end = first;
    }
}

// Narrows [first, end), whose samples lie inside the texture, to those that may show something: each of the
// others mixes pixels of nothing, beyond where the rows it reads show anything.
void narrowToShown(const Walk& walk, const PixelTexture& texture, int& first, int& end)
{
    if (first >= end) {
        return;
    }
    const std::int64_t one = (walk.v + first * walk.acrossV) >> 32;
    const std::int64_t other = (walk.v + (end - 1) * walk.acrossV) >> 32;
    const std::int64_t top = std::min(one, other);
    const std::int64_t bottom = std::max(one, other) + 1;
    // Across many rows, what they show together says little, and takes long to find.
    if ((bottom - top) * 4 > end - first) {
        return;
    }
    int left = texture.width;
    int right = 0;
    for (std::int64_t y = top; y <= bottom; ++y) {
        const PixelTexture::Shown& shown = texture.shown[static_cast<std::size_t>(y)];
        if (shown.first < shown.end) {
            left = std::min(left, shown.first);
            right = std::max(right, shown.end);
        }
    }
    if (left >= right) {
        end = first;
        return;
    }
    // A sample reads the pixel it starts from and the next.
    constexpr std::int64_t PIXEL = std::int64_t{1} << 32;
    narrowInside(walk.u - (left - 1) * PIXEL, walk.acrossU, (right - left + 1) * PIXEL, first, end);
}

// From the first to the last pixel, both included, that the samples read along one axis, `last` being the
// last pixel of the axis.
std::pair<std::int64_t, std::int64_t> pixelsRead(std::int64_t start, std::int64_t step, int count,
                                                 std::int64_t last)
{
    const std::int64_t one = start >> 32;
    const std::int64_t other = (start + (count - 1) * step) >> 32;
    return {std::clamp<std::int64_t>(std::min(one, other), 0, last),
            std::min(std::clamp<std::int64_t>(std::max(one, other), 0, last) + 1, last)};
}

Width widestOfProcessor()
{
#if defined(__SSE2__)
    return __builtin_cpu_supports("avx2") ? Width::FOUR : Width::TWO;
#else
    return Width::ONE;
#endif
}

std::atomic<Width>& chosenWidth()
{
    static std::atomic<Width> width = widest();
    return width;
}

} // namespace

Width widest()
{
    static const Width width = widestOfProcessor();
    return width;
}

void setWidth(Width width)
{
    chosenWidth() = std::min(width, widest());
}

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

void copy(std::uint32_t* to, const std::uint32_t* from, int count, PixelShade shade)
{
    int i = 0;
#if defined(__SSE2__)
    const Width width = chosenWidth();
    if (width == Width::FOUR) {
        i = copyEight(to, from, count, shade);
    }
    if (width != Width::ONE) {
        i += copyFour(to + i, from + i, count - i, shade);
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
    const Width width = chosenWidth();
    if (width == Width::FOUR) {
        i = fillEight(to, count, colour);
    }
    if (width != Width::ONE) {
        i += fillFour(to + i, count - i, colour);
    }
#endif
    for (; i < count; ++i) {
        blend(to[i], colour);
    }
}

void stretch(std::uint32_t* to, int count, const Tap* across, const std::uint32_t* upper,
             const std::uint32_t* lower, std::uint32_t down, PixelShade shade, bool replaces)
{
    const auto cornerOf = [&](const Tap& tap) {
        return Corner{upper + tap.near, lower + tap.near, tap.weight, down};
    };
    int i = 0;
#if defined(__SSE2__)
    if (chosenWidth() == Width::FOUR) {
        i = stretchFour(to, count, across, upper, lower, down, shade, replaces);
    }
    for (; i + 2 <= count; i += 2) {
        putTwo(to + i, bilinear(cornerOf(across[i]), cornerOf(across[i + 1])), shade, replaces);
    }
#endif
    for (; i < count; ++i) {
        const Corner corner = cornerOf(across[i]);
        put(to[i], bilinear(corner.upper, corner.lower, corner.across, corner.down), shade, replaces);
    }
}

void prefetchRow(const std::uint32_t* row, int count)
{
#if defined(__SSE2__)
    for (int i = 0; i < count; i += LINE) {
        _mm_prefetch(reinterpret_cast<const char*>(row + i), _MM_HINT_T0);
    }
#else
    static_cast<void>(row);
    static_cast<void>(count);
#endif
}

void prefetch(const std::uint32_t* to, int count, Walk walk, const PixelTexture& texture)
{
#if defined(__SSE2__)
    const Texels texels(texture);
    for (int i = 0; i < count; i += LINE) {
        const Corner corner = cornerAt(texels, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV);
        _mm_prefetch(reinterpret_cast<const char*>(to + i), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(corner.upper), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(corner.lower), _MM_HINT_T0);
    }
#else
    static_cast<void>(to);
    static_cast<void>(count);
    static_cast<void>(walk);
    static_cast<void>(texture);
#endif
}

bool showsNothing(const PixelTexture& texture, Walk walk, int count)
{
    // Across many rows, what they show takes longer to find than sampling them.
    constexpr std::int64_t MOST_ROWS = 8;
    if (count <= 0) {
        return true;
    }
    const auto [left, right] = pixelsRead(walk.u, walk.acrossU, count, texture.width - 1);
    const auto [top, bottom] = pixelsRead(walk.v, walk.acrossV, count, texture.height - 1);
    if (bottom - top > MOST_ROWS) {
        return false;
    }
    for (std::int64_t y = top; y <= bottom; ++y) {
        const PixelTexture::Shown& shown = texture.shown[static_cast<std::size_t>(y)];
        if (shown.first <= right && shown.end > left) {
            return false;
        }
    }
    return true;
}

void sample(std::uint32_t* to, int count, Walk walk, const PixelTexture& texture, PixelShade shade,
            bool replaces)
{
    const Texels texels(texture);
    // Only the samples near the texture's edges need it to go on beyond them.
    int first = 0;
    int end = count;
    narrowInside(walk.u, walk.acrossU, texels.lastX << 32, first, end);
    narrowInside(walk.v, walk.acrossV, texels.lastY << 32, first, end);
    const Width width = chosenWidth();
    // Most rows lie wholly inside the texture.
    if (first > 0) {
        clamped(to, 0, first, walk, texels, shade, replaces, width);
    }
    const int inside = end;
    // Nothing laid over a pixel leaves it as it was.
    if (!replaces) {
        narrowToShown(walk, texture, first, end);
    }
    int i = first;
#if defined(__SSE2__)
    if (width == Width::FOUR) {
        i = insideFour(to, i, end, walk, texels, shade, replaces);
    }
    if (width != Width::ONE) {
        i = insideTwo(to, i, end, walk, texels, shade, replaces);
    }
#endif
    insideOne(to, i, end, walk, texels, shade, replaces);
    if (inside < count) {
        clamped(to, inside, count, walk, texels, shade, replaces, width);
    }
}

} // namespace plumwick::pixelRows
