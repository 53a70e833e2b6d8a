#include "runtime/graphics/PixelDraw.h"

#include "runtime/graphics/Painter.h"
#include "runtime/graphics/PixelRows.h"
#include "runtime/graphics/PixelTexture.h"
#include "runtime/graphics/StretchedCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace plumwick {
namespace {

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

// A row crosses an edge of a turned drawing for so many pixels or more along its top and bottom.
constexpr int LONG_EDGE = 4;

int clampedToInt(double value)
{
    return static_cast<int>(std::clamp(value, -FARTHEST_PIXEL, FARTHEST_PIXEL));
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

// Where the pixel `x` samples an axis, its centre mapped to `scale * centre + offset`.
pixelRows::Tap tapOf(int x, double scale, double offset, int size, bool smooth)
{
    const double at = scale * (x + 0.5) + offset;
    return smooth ? pixelRows::tapAt(at, size)
                  : pixelRows::Tap{static_cast<int>(std::clamp(std::floor(at), 0.0, size - 1.0)), 0};
}

// The same for each of the pixels from `first` to `end`.
void tapsOf(std::vector<pixelRows::Tap>& taps, int first, int end, double scale, double offset, int size,
            bool smooth)
{
    taps.resize(static_cast<std::size_t>(end - first));
    for (int x = first; x < end; ++x) {
        taps[static_cast<std::size_t>(x - first)] = tapOf(x, scale, offset, size, smooth);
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

} // namespace

PixelDraw::Box PixelDraw::Box::intersected(const Box& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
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
    const Box extent = boxOf(placedStraight(brush.transform, area)).intersected(target);
    PixelDraw draw(copies ? Kind::COPY : Kind::STRETCH, &texture, extent.intersected(clip), brush);
    draw.m_extent = extent;
    draw.m_toSource = *toSource;
    draw.m_smooth = brush.smooth && !unstretched;
    if (copies) {
        // The same rounding as the edges', so that the first pixel covered shows the first of the source.
        draw.m_offsetX = firstPixelFrom(placing.tx);
        draw.m_offsetY = firstPixelFrom(placing.ty);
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
    case Kind::STRETCH: {
        const double stretching = area * (m_smooth ? STRETCH_COST : BLEND_COST);
        if (m_copy == nullptr) {
            return stretching;
        }
        const double copying = area * (m_opaque && m_shade.isPlain() ? COPY_COST : BLEND_COST);
        // What of the copy is not made yet is stretched into it first; a new screen's backgrounds make many.
        return m_copy->isMadeOver(m_bounds) ? copying : copying + stretching;
    }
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
    const int count = box.right - box.left;
    for (int y = box.top; y < box.bottom; ++y) {
        std::uint32_t* to = target.row(y) + box.left;
        if (m_opaque) {
            std::fill_n(to, count, m_colour);
        } else {
            pixelRows::fill(to, count, m_colour);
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
        } else {
            pixelRows::copy(to, from, count, m_shade);
        }
    }
}

void PixelDraw::stretch(const PixelBuffer& target, const Box& box) const
{
    if (m_copy != nullptr) {
        return copyStretched(target, box);
    }
    thread_local std::vector<pixelRows::Tap> columns;
    tapsOf(columns, box.left, box.right, m_toSource.a, m_toSource.tx, m_texture->width, m_smooth);
    const bool replaces = m_opaque && m_shade.isPlain();
    for (int y = box.top; y < box.bottom; ++y) {
        stretchRow(target.row(y) + box.left, y, box.right - box.left, columns.data(), m_shade, replaces);
    }
}

void PixelDraw::stretchRow(std::uint32_t* to, int y, int count, const pixelRows::Tap* columns,
                           const PixelShade& shade, bool replaces) const
{
    const pixelRows::Tap down = tapOf(y, m_toSource.d, m_toSource.ty, m_texture->height, m_smooth);
    const std::uint32_t* upper = m_texture->row(down.near);
    if (m_smooth) {
        pixelRows::stretch(to, count, columns, upper, m_texture->row(down.near + 1), down.weight, shade,
                           replaces);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint32_t colour = upper[columns[i].near];
        if (replaces) {
            to[i] = colour;
        } else {
            pixelRows::blend(to[i], pixelRows::shaded(colour, shade));
        }
    }
}

void PixelDraw::paintFrom(StretchedCopy& copy)
{
    m_copy = &copy;
    copy.reserve(m_bounds);
    if (copy.columns.empty()) {
        tapsOf(copy.columns, copy.extent.left, copy.extent.right, m_toSource.a, m_toSource.tx,
               m_texture->width, m_smooth);
    }
}

// The copy's pieces are made the first time a painting needs them, unshaded and in place of what was there,
// so that they hold what stretching gives each pixel.
void PixelDraw::copyStretched(const PixelBuffer& target, const Box& box) const
{
    StretchedCopy& copy = *m_copy;
    const bool replaces = m_opaque && m_shade.isPlain();
    const int count = box.right - box.left;
    const int firstPiece = copy.pieceAt(box.left);
    const int endPiece = copy.endPieceAt(box.right);
    const int fromPieces = box.left - copy.extent.left - firstPiece * StretchedCopy::PIECE;
    std::uint32_t* pieces = copy.piecesOf(box.top, firstPiece);
    for (int y = box.top; y < box.bottom; ++y) {
        // Each row of a copy lies apart from the next, and a box takes little of it: the cache does not
        // foresee the next row, so it is asked for.
        std::uint32_t* next = nullptr;
        if (y + 1 < box.bottom) {
            next = copy.piecesOf(y + 1, firstPiece);
            pixelRows::prefetchRow(next + fromPieces, count);
            pixelRows::prefetchRow(target.row(y + 1) + box.left, count);
        }
        makePieces(copy, y, pieces, firstPiece, endPiece);
        const std::uint32_t* from = pieces + fromPieces;
        std::uint32_t* to = target.row(y) + box.left;
        if (replaces) {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof *to);
        } else {
            pixelRows::copy(to, from, count, m_shade);
        }
        pieces = next;
    }
}

void PixelDraw::makePieces(StretchedCopy& copy, int y, std::uint32_t* pieces, int firstPiece,
                           int endPiece) const
{
    // Mostly each piece that a painting needs was made for an earlier frame.
    const std::uint8_t* made = &copy.madeAt(y, 0);
    if (std::find(made + firstPiece, made + endPiece, 0) == made + endPiece) {
        return;
    }
    int piece = firstPiece;
    while (piece < endPiece) {
        if (copy.madeAt(y, piece) != 0) {
            ++piece;
            continue;
        }
        const int first = piece;
        for (; piece < endPiece && copy.madeAt(y, piece) == 0; ++piece) {
            copy.madeAt(y, piece) = 1;
        }
        const int left = first * StretchedCopy::PIECE;
        const int right = std::min(piece * StretchedCopy::PIECE, copy.width);
        stretchRow(pieces + (left - firstPiece * StretchedCopy::PIECE), y, right - left,
                   copy.columns.data() + left, PixelShade{}, true);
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
    span.end = std::max(span.end, span.first);
    span.fullFirst = std::clamp(span.fullFirst, span.first, span.end);
    span.fullEnd = std::clamp(span.fullEnd, span.fullFirst, span.end);
    return span;
}

std::uint32_t PixelDraw::coverageAt(int x, int y) const
{
    const Point at = m_toSource.map(Point{x + 0.5, y + 0.5});
    const double share =
        inside((at.x - m_source.x) / m_acrossU) * inside((m_source.right() - at.x) / m_acrossU) *
        inside((at.y - m_source.y) / m_acrossV) * inside((m_source.bottom() - at.y) / m_acrossV);
    return static_cast<std::uint32_t>(std::lround(share * 256));
}

std::uint32_t PixelDraw::colourAt(int x, int y) const
{
    if (m_texture == nullptr) {
        return m_colour;
    }
    const std::int64_t u = m_u.at(x, y);
    const std::int64_t v = m_v.at(x, y);
    if (m_smooth) {
        // Nothing, common along a drawing's edges, stays nothing under any shade.
        const std::uint32_t colour = pixelRows::sampleAt(*m_texture, u, v);
        return colour == 0 ? 0 : pixelRows::shaded(colour, m_shade);
    }
    const auto index = [](std::int64_t at, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(at >> 32, 0, size - 1));
    };
    return pixelRows::shaded(m_texture->row(index(v, m_texture->height))[index(u, m_texture->width)],
                             m_shade);
}

// Pixels that the edges cut are worked out one by one, those inside them a row at a time.
void PixelDraw::turn(const PixelBuffer& target, const Box& box) const
{
    const bool replaces = m_opaque && m_shade.isPlain();
    const std::optional<TurnedEdges> edges = TurnedEdges::of(
        m_toSource, m_source, m_acrossU, m_acrossV, m_bounds.left, m_bounds.right, box.top, box.bottom);
    const auto spanAt = [&](int y) { return edges ? edges->at(y) : spanOf(y); };
    Span next = spanAt(box.top);
    for (int y = box.top; y < box.bottom; ++y) {
        const Span span = next;
        std::uint32_t* row = target.row(y);
        if (y + 1 < box.bottom && m_texture != nullptr && m_smooth) {
            next = spanAt(y + 1);
            const int first = std::max(next.first, box.left);
            pixelRows::prefetch(target.row(y + 1) + first, std::min(next.end, box.right) - first,
                                {m_u.at(first, y + 1), m_v.at(first, y + 1), m_u.step, m_v.step}, *m_texture);
        } else if (y + 1 < box.bottom) {
            next = spanAt(y + 1);
        }
        const auto edge = [&](int from, int to) {
            from = std::max(from, box.left);
            to = std::min(to, box.right);
            // Along a gently turned drawing's top and bottom, a row crosses the edge for many pixels, and
            // drawn art shows nothing there. Most runs are a pixel or two, quicker to sample than to look at.
            if (m_texture != nullptr && to - from >= LONG_EDGE &&
                pixelRows::showsNothing(*m_texture, {m_u.at(from, y), m_v.at(from, y), m_u.step, m_v.step},
                                        to - from)) {
                return;
            }
            for (int x = from; x < to; ++x) {
                // Drawn art is mostly transparent along its edges, and nothing needs no coverage.
                const std::uint32_t colour = colourAt(x, y);
                if (colour == 0) {
                    continue;
                }
                if (const std::uint32_t coverage = coverageAt(x, y); coverage > 0) {
                    pixelRows::blend(row[x], pixelRows::scaled(colour, coverage));
                }
            }
        };
        edge(span.first, span.fullFirst);
        const int first = std::max(span.fullFirst, box.left);
        // A row whose pixels lie wholly left of the box has none in it.
        const int end = std::max(first, std::min(span.fullEnd, box.right));
        if (m_texture != nullptr && m_smooth) {
            pixelRows::sample(row + first, end - first,
                              {m_u.at(first, y), m_v.at(first, y), m_u.step, m_v.step}, *m_texture, m_shade,
                              replaces);
        } else if (m_texture == nullptr) {
            pixelRows::fill(row + first, end - first, m_colour);
        } else {
            for (int x = first; x < end; ++x) {
                pixelRows::blend(row[x], colourAt(x, y));
            }
        }
        edge(span.fullEnd, span.end);
    }
}

} // namespace plumwick
