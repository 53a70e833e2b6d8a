#include "runtime/graphics/PixelDraw.h"

#include "runtime/graphics/Painter.h"
#include "runtime/graphics/PixelTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace plumwick {
namespace {

constexpr std::uint32_t LANES = 0x00FF00FFU;
// An edge that lies this close to a pixel's centre counts as lying on it, so that the same edge computed in
// two ways covers the same pixels.
constexpr double EDGE_TOLERANCE = 1e-7;
constexpr double STRAIGHT_TOLERANCE = 1e-10;
constexpr double UNSTRETCHED_TOLERANCE = 1e-6;
constexpr double FIXED_ONE = 4294967296.0;
// Beyond this the source's coordinates would overflow the fixed point; nothing so far from the source shows.
constexpr double FARTHEST_SOURCE = 1 << 28;
constexpr double FARTHEST_PIXEL = 1 << 30;

// Nanoseconds a pixel, roughly, for the choice of whether a frame is worth the other threads.
constexpr double COPY_COST = 0.3;
constexpr double BLEND_COST = 1.5;
constexpr double STRETCH_COST = 3;
constexpr double TURN_COST = 6;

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

// Each channel times `factor / 256`.
[[gnu::always_inline]] inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor)
{
    return narrowed((widened(pixel) * factor >> 8) & WIDE_LANES);
}

// From `near` towards `far` by `weight / 256`.
[[gnu::always_inline]] inline Wide mixed(Wide near, Wide far, std::uint32_t weight)
{
    return ((near * (256 - weight) + far * weight) >> 8) & WIDE_LANES;
}

[[gnu::always_inline]] inline std::uint32_t mixed(std::uint32_t near, std::uint32_t far, std::uint32_t weight)
{
    return narrowed(mixed(widened(near), widened(far), weight));
}

// The four pixels around a sample, mixed by the sample's place between their centres.
[[gnu::always_inline]] inline std::uint32_t bilinear(const std::uint32_t* upper, const std::uint32_t* lower,
                                                     int near, int far, std::uint32_t across,
                                                     std::uint32_t down)
{
    const std::uint32_t corner = upper[near];
    // Flat colours, and nothing at all, are common in drawn art.
    if (corner == upper[far] && corner == lower[near] && corner == lower[far]) {
        return corner;
    }
    const Wide top = mixed(widened(corner), widened(upper[far]), across);
    const Wide bottom = mixed(widened(lower[near]), widened(lower[far]), across);
    return narrowed(mixed(top, bottom, down));
}

// Each channel times `factor / 255`, rounded.
[[gnu::always_inline]] inline std::uint32_t dimmed(std::uint32_t pixel, std::uint32_t factor)
{
    Wide wide = widened(pixel) * factor + 0x0080008000800080ULL;
    wide = ((wide + ((wide >> 8) & WIDE_LANES)) >> 8) & WIDE_LANES;
    return narrowed(wide);
}

// Premultiplied, so no channel overflows.
[[gnu::always_inline]] inline void blend(std::uint32_t& under, std::uint32_t over)
{
    if (over >= 0xFF000000U) {
        under = over;
    } else if (over != 0) {
        under = over + dimmed(under, 255 - (over >> 24));
    }
}

int clampedToInt(double value)
{
    return static_cast<int>(std::clamp(value, -FARTHEST_PIXEL, FARTHEST_PIXEL));
}

// The first whole pixel whose centre lies at or after `edge`.
int firstPixelFrom(double edge)
{
    return clampedToInt(std::ceil(edge - 0.5 - EDGE_TOLERANCE));
}

PixelDraw::Box boxOf(const Rect& rect)
{
    return {firstPixelFrom(rect.x), firstPixelFrom(rect.y), firstPixelFrom(rect.right()),
            firstPixelFrom(rect.bottom())};
}

PixelDraw::Box boxAround(const Rect& rect)
{
    return {clampedToInt(std::floor(rect.x)), clampedToInt(std::floor(rect.y)),
            clampedToInt(std::ceil(rect.right())), clampedToInt(std::ceil(rect.bottom()))};
}

bool isStraight(const Matrix& matrix)
{
    return std::abs(matrix.b) + std::abs(matrix.c) < STRAIGHT_TOLERANCE;
}

bool isUnstretched(const Matrix& matrix)
{
    return std::abs(std::abs(matrix.a) - 1) < UNSTRETCHED_TOLERANCE &&
           std::abs(std::abs(matrix.d) - 1) < UNSTRETCHED_TOLERANCE;
}

// Where a straight transform puts the rectangle, computed the same way for a whole drawing and its pieces.
Rect placedStraight(const Matrix& transform, const Rect& area)
{
    const double left = transform.a * area.x + transform.tx;
    const double right = transform.a * area.right() + transform.tx;
    const double top = transform.d * area.y + transform.ty;
    const double bottom = transform.d * area.bottom() + transform.ty;
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

// Stretches `from` onto `to`.
Matrix mapping(const Rect& from, const Rect& to)
{
    return Matrix::translation(to.x, to.y) * Matrix::scaling(to.width / from.width, to.height / from.height) *
           Matrix::translation(-from.x, -from.y);
}

std::int64_t fixed(double value)
{
    return std::llround(value * FIXED_ONE);
}

// Two neighbouring pixels of a texture along one axis, and how much of the far one a sample takes, of 256.
struct Tap {
    int near = 0;
    int far = 0;
    std::uint32_t weight = 0;
};

Tap smoothTap(double at, int size)
{
    const double start = at - 0.5;
    if (!(start > 0)) {
        return {};
    }
    if (start >= size - 1) {
        return {size - 1, size - 1, 0};
    }
    const auto near = static_cast<int>(start);
    return {near, near + 1, static_cast<std::uint32_t>((start - near) * 256)};
}

Tap nearestTap(double at, int size)
{
    const int index = static_cast<int>(std::clamp(std::floor(at), 0.0, size - 1.0));
    return {index, index, 0};
}

// The taps of the pixels from `first` to `end`, whose centres map to `scale * centre + offset`.
void tapsOf(std::vector<Tap>& taps, int first, int end, double scale, double offset, int size, bool smooth)
{
    taps.resize(static_cast<std::size_t>(end - first));
    for (int x = first; x < end; ++x) {
        const double at = scale * (x + 0.5) + offset;
        taps[static_cast<std::size_t>(x - first)] = smooth ? smoothTap(at, size) : nearestTap(at, size);
    }
}

// Where `slope * x + intercept` is above `threshold`, within [first, end).
void narrowTo(double slope, double intercept, double threshold, int& first, int& end)
{
    constexpr double FLAT = 1e-12;
    if (slope > FLAT) {
        first = std::max(first, clampedToInt(std::floor((threshold - intercept) / slope)) + 1);
    } else if (slope < -FLAT) {
        end = std::min(end, clampedToInt(std::ceil((threshold - intercept) / slope)));
    } else if (intercept <= threshold) {
        end = first;
    }
}

// How much of a pixel lies inside an edge at `distance` from its centre, inside being positive.
double inside(double distance)
{
    return std::clamp(distance + 0.5, 0.0, 1.0);
}

// Puts the pixels that `colourAt` gives for each of `count` pixels from `to`, shaded.
template <class ColourAt>
void put(std::uint32_t* to, int count, bool opaque, const auto& shade, ColourAt colourAt)
{
    if (shade.isPlain() && opaque) {
        for (int i = 0; i < count; ++i) {
            to[i] = colourAt(i);
        }
    } else if (shade.isPlain()) {
        for (int i = 0; i < count; ++i) {
            blend(to[i], colourAt(i));
        }
    } else {
        for (int i = 0; i < count; ++i) {
            blend(to[i], shade.applied(colourAt(i)));
        }
    }
}

} // namespace

PixelDraw::Box PixelDraw::Box::intersected(const Box& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

[[gnu::always_inline]] inline std::uint32_t PixelDraw::Shade::applied(std::uint32_t pixel) const
{
    if (isWhite()) {
        return scaled(pixel, alpha);
    }
    return ((pixel >> 24) * alpha >> 8) << 24 | (((pixel >> 16) & 255) * red >> 8) << 16 |
           (((pixel >> 8) & 255) * green >> 8) << 8 | ((pixel & 255) * blue >> 8);
}

PixelDraw::PixelDraw(Kind kind, const PixelTexture* texture, const Box& bounds, const Brush& brush)
    : m_kind(kind), m_texture(texture), m_bounds(bounds)
{
    const double alpha = std::clamp(brush.alpha, 0.0, 1.0);
    m_shade.alpha = static_cast<std::uint32_t>(std::lround(alpha * 256));
    const auto channel = [&](int index) {
        return static_cast<std::uint32_t>(std::lround(channelOf(brush.tint, index) * m_shade.alpha / 255.0));
    };
    m_shade.red = channel(0);
    m_shade.green = channel(1);
    m_shade.blue = channel(2);
    const auto premultiplied = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(value * alpha));
    };
    m_colour = premultiplied(255) << 24 | premultiplied(channelOf(brush.tint, 0)) << 16 |
               premultiplied(channelOf(brush.tint, 1)) << 8 | premultiplied(channelOf(brush.tint, 2));
    m_opaque = texture != nullptr ? texture->opaque && m_shade.alpha == 256 : m_colour >= 0xFF000000U;
}

std::optional<PixelDraw> PixelDraw::ofImage(const PixelTexture& texture, const Rect& source, const Rect& area,
                                            const Brush& brush, const Box& target)
{
    if (source.empty() || area.empty() || texture.width == 0 || texture.height == 0) {
        return std::nullopt;
    }
    const Matrix placing = brush.transform * mapping(source, area);
    const auto toSource = placing.inverted();
    if (!toSource) {
        return std::nullopt;
    }
    const Box clip = boxOf(brush.clip).intersected(target);
    if (!isStraight(placing)) {
        PixelDraw draw(Kind::TURN, &texture, boxAround(placing.map(source).grown(1, 1)).intersected(clip),
                       brush);
        draw.m_smooth = brush.smooth;
        if (draw.m_bounds.empty() || !draw.setTurn(source, *toSource)) {
            return std::nullopt;
        }
        return draw;
    }
    const bool unstretched = isUnstretched(placing);
    const bool copies = unstretched && placing.a > 0 && placing.d > 0;
    PixelDraw draw(copies ? Kind::COPY : Kind::STRETCH, &texture,
                   boxOf(placedStraight(brush.transform, area)).intersected(clip), brush);
    draw.m_toSource = *toSource;
    draw.m_smooth = brush.smooth && !unstretched;
    if (copies) {
        // The same rounding as the edges', so that the first pixel covered shows the first of the source.
        draw.m_offsetX = clampedToInt(std::ceil(placing.tx - 0.5 - EDGE_TOLERANCE));
        draw.m_offsetY = clampedToInt(std::ceil(placing.ty - 0.5 - EDGE_TOLERANCE));
        draw.m_bounds =
            draw.m_bounds.intersected({draw.m_offsetX, draw.m_offsetY, draw.m_offsetX + texture.width,
                                       draw.m_offsetY + texture.height});
    }
    if (draw.m_bounds.empty()) {
        return std::nullopt;
    }
    return draw;
}

std::optional<PixelDraw> PixelDraw::ofFill(const Rect& area, const Brush& brush, const Box& target)
{
    if (area.empty()) {
        return std::nullopt;
    }
    const Box clip = boxOf(brush.clip).intersected(target);
    if (isStraight(brush.transform)) {
        PixelDraw draw(Kind::FILL, nullptr, boxOf(placedStraight(brush.transform, area)).intersected(clip),
                       brush);
        if (draw.m_bounds.empty() || draw.m_colour == 0) {
            return std::nullopt;
        }
        return draw;
    }
    const auto toArea = brush.transform.inverted();
    if (!toArea) {
        return std::nullopt;
    }
    PixelDraw draw(Kind::TURN, nullptr, boxAround(brush.transform.map(area).grown(1, 1)).intersected(clip),
                   brush);
    if (draw.m_bounds.empty() || draw.m_colour == 0 || !draw.setTurn(area, *toArea)) {
        return std::nullopt;
    }
    return draw;
}

bool PixelDraw::setTurn(const Rect& source, const Matrix& toSource)
{
    m_source = source;
    m_toSource = toSource;
    m_acrossU = std::hypot(toSource.a, toSource.c);
    m_acrossV = std::hypot(toSource.b, toSource.d);
    for (const double x : {m_bounds.left, m_bounds.right}) {
        for (const double y : {m_bounds.top, m_bounds.bottom}) {
            const Point far = toSource.map(Point{x, y});
            if (!(std::abs(far.x) < FARTHEST_SOURCE && std::abs(far.y) < FARTHEST_SOURCE)) {
                return false;
            }
        }
    }
    // Smoothing mixes the four pixels around the sample, whose centres lie half a pixel in.
    const double half = m_smooth ? 0.5 : 0;
    const Point origin = toSource.map(Point{0.5, 0.5});
    m_u = {fixed(origin.x - half), fixed(toSource.a), fixed(toSource.c)};
    m_v = {fixed(origin.y - half), fixed(toSource.b), fixed(toSource.d)};
    return true;
}

double PixelDraw::cost() const
{
    const double area = m_bounds.area();
    switch (m_kind) {
    case Kind::FILL:
    case Kind::COPY:
        return area * (m_opaque && m_shade.isPlain() ? COPY_COST : BLEND_COST);
    case Kind::STRETCH:
        return area * (m_smooth ? STRETCH_COST : BLEND_COST);
    case Kind::TURN:
        return area * TURN_COST;
    }
    return area;
}

void PixelDraw::paint(const PixelBuffer& target, const Box& band) const
{
    const Box box = m_bounds.intersected(band).intersected({0, 0, target.width, target.height});
    if (box.empty()) {
        return;
    }
    switch (m_kind) {
    case Kind::FILL:
        return fillUpright(target, box);
    case Kind::COPY:
        return copy(target, box);
    case Kind::STRETCH:
        return stretch(target, box);
    case Kind::TURN:
        return turn(target, box);
    }
}

void PixelDraw::fillUpright(const PixelBuffer& target, const Box& box) const
{
    const auto count = static_cast<std::size_t>(box.right - box.left);
    const std::uint32_t colour = m_colour;
    const std::uint32_t showing = 255 - (colour >> 24);
    for (int y = box.top; y < box.bottom; ++y) {
        std::uint32_t* to = target.row(y) + box.left;
        if (m_opaque) {
            std::fill_n(to, count, colour);
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            to[i] = colour + dimmed(to[i], showing);
        }
    }
}

void PixelDraw::copy(const PixelBuffer& target, const Box& box) const
{
    const int count = box.right - box.left;
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint32_t* from = m_texture->row(y - m_offsetY) + (box.left - m_offsetX);
        std::uint32_t* to = target.row(y) + box.left;
        if (m_opaque && m_shade.isPlain()) {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof *to);
            continue;
        }
        put(to, count, m_opaque, m_shade, [from](int i) { return from[i]; });
    }
}

void PixelDraw::stretch(const PixelBuffer& target, const Box& box) const
{
    thread_local std::vector<Tap> columns;
    thread_local std::vector<Tap> rows;
    tapsOf(columns, box.left, box.right, m_toSource.a, m_toSource.tx, m_texture->width, m_smooth);
    tapsOf(rows, box.top, box.bottom, m_toSource.d, m_toSource.ty, m_texture->height, m_smooth);
    const int count = box.right - box.left;
    const Tap* across = columns.data();
    for (int y = box.top; y < box.bottom; ++y) {
        const Tap& down = rows[static_cast<std::size_t>(y - box.top)];
        const std::uint32_t* upper = m_texture->row(down.near);
        const std::uint32_t* lower = m_texture->row(down.far);
        std::uint32_t* to = target.row(y) + box.left;
        if (!m_smooth) {
            put(to, count, m_opaque, m_shade, [&](int i) { return upper[across[i].near]; });
        } else if (down.weight == 0) {
            put(to, count, m_opaque, m_shade, [&](int i) {
                const Tap& tap = across[i];
                return mixed(upper[tap.near], upper[tap.far], tap.weight);
            });
        } else {
            put(to, count, m_opaque, m_shade, [&](int i) {
                const Tap& tap = across[i];
                return bilinear(upper, lower, tap.near, tap.far, tap.weight, down.weight);
            });
        }
    }
}

PixelDraw::Span PixelDraw::spanOf(int y) const
{
    const Matrix& m = m_toSource;
    // Along the row, the source moves `m.a` and `m.b` a pixel from where the first pixel's centre lies.
    const double u = m.c * (y + 0.5) + m.a * 0.5 + m.tx;
    const double v = m.d * (y + 0.5) + m.b * 0.5 + m.ty;
    const std::array<std::pair<double, double>, 4> edges{{
        {m.a / m_acrossU, (u - m_source.x) / m_acrossU},
        {-m.a / m_acrossU, (m_source.right() - u) / m_acrossU},
        {m.b / m_acrossV, (v - m_source.y) / m_acrossV},
        {-m.b / m_acrossV, (m_source.bottom() - v) / m_acrossV},
    }};
    Span span{m_bounds.left, m_bounds.right, m_bounds.left, m_bounds.right};
    for (const auto& [slope, intercept] : edges) {
        narrowTo(slope, intercept, -0.5, span.first, span.end);
        narrowTo(slope, intercept, 0.5, span.fullFirst, span.fullEnd);
    }
    return span;
}

std::uint32_t PixelDraw::coverageAt(double x, double y) const
{
    const Point at = m_toSource.map(Point{x + 0.5, y + 0.5});
    const double share =
        inside((at.x - m_source.x) / m_acrossU) * inside((m_source.right() - at.x) / m_acrossU) *
        inside((at.y - m_source.y) / m_acrossV) * inside((m_source.bottom() - at.y) / m_acrossV);
    return static_cast<std::uint32_t>(share * 256 + 0.5);
}

namespace {

// Where the sample falls between pixels' centres, its neighbours clamped to the texture.
template <bool Smooth>
[[gnu::always_inline]] inline std::uint32_t sampleOf(const PixelTexture& texture, std::int64_t u,
                                                     std::int64_t v)
{
    const std::int64_t x = u >> 32;
    const std::int64_t y = v >> 32;
    if constexpr (!Smooth) {
        return texture.row(static_cast<int>(std::clamp<std::int64_t>(
            y, 0, texture.height - 1)))[std::clamp<std::int64_t>(x, 0, texture.width - 1)];
    }
    const auto across = static_cast<std::uint32_t>(u >> 24) & 255;
    const auto down = static_cast<std::uint32_t>(v >> 24) & 255;
    if (x >= 0 && y >= 0 && x < texture.width - 1 && y < texture.height - 1) {
        const std::uint32_t* upper = texture.row(static_cast<int>(y));
        const auto near = static_cast<int>(x);
        return bilinear(upper, upper + texture.width, near, near + 1, across, down);
    }
    const auto tapAt = [](std::int64_t index, std::uint32_t weight, int size) {
        if (index < 0) {
            return Tap{};
        }
        if (index >= size - 1) {
            return Tap{size - 1, size - 1, 0};
        }
        return Tap{static_cast<int>(index), static_cast<int>(index) + 1, weight};
    };
    const Tap column = tapAt(x, across, texture.width);
    const Tap row = tapAt(y, down, texture.height);
    return bilinear(texture.row(row.near), texture.row(row.far), column.near, column.far, column.weight,
                    row.weight);
}

} // namespace

void PixelDraw::turn(const PixelBuffer& target, const Box& box) const
{
    if (m_texture == nullptr) {
        turnWith(target, box, Shade{}, [this](std::int64_t, std::int64_t) { return m_colour; });
    } else if (m_smooth) {
        turnWith(target, box, m_shade,
                 [this](std::int64_t u, std::int64_t v) { return sampleOf<true>(*m_texture, u, v); });
    } else {
        turnWith(target, box, m_shade,
                 [this](std::int64_t u, std::int64_t v) { return sampleOf<false>(*m_texture, u, v); });
    }
}

template <class Sample>
void PixelDraw::turnWith(const PixelBuffer& target, const Box& box, const Shade& shade, Sample sample) const
{
    const bool white = shade.isWhite();
    for (int y = box.top; y < box.bottom; ++y) {
        const Span span = spanOf(y);
        const int first = std::max(span.first, box.left);
        const int end = std::min(span.end, box.right);
        std::uint32_t* row = target.row(y);
        std::int64_t u = m_u.at(first, y);
        std::int64_t v = m_v.at(first, y);
        for (int x = first; x < end; ++x, u += m_u.step, v += m_v.step) {
            const std::uint32_t coverage = x >= span.fullFirst && x < span.fullEnd ? 256 : coverageAt(x, y);
            std::uint32_t colour = sample(u, v);
            if (white) {
                const std::uint32_t factor = shade.alpha * coverage >> 8;
                colour = factor == 256 ? colour : scaled(colour, factor);
            } else {
                colour = scaled(shade.applied(colour), coverage);
            }
            blend(row[x], colour);
        }
    }
}

} // namespace plumwick
