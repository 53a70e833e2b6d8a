#include "runtime/graphics/TurnedEdges.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Of the size of what the crossings are worked out from: some ten million times the error of the arithmetic,
// here and in `coverageAt`.
constexpr double MARGIN = 1e-9;
// Beyond this the margin would count many pixels as cut that are not, and the exact span is cheaper.
constexpr double WIDEST_MARGIN = 1e-3;

// Of a value within the range of `int`, without the care for larger ones of `std::floor` and `std::ceil`.
int floorOf(double value)
{
    const auto whole = static_cast<int>(value);
    return whole - static_cast<int>(whole > value);
}

int ceilingOf(double value)
{
    const auto whole = static_cast<int>(value);
    return whole + static_cast<int>(whole < value);
}

} // namespace

TurnedEdges::TurnedEdges(int left, int right, const std::array<Axis, 2>& axes)
    : m_left(left), m_right(right), m_axes(axes)
{}

std::optional<TurnedEdges> TurnedEdges::of(const Matrix& toSource, const Rect& source, double acrossU,
                                           double acrossV, int left, int right, int top, int bottom)
{
    const double rows = std::max(std::abs(top), std::abs(bottom)) + 1.0;
    // One axis of the source at the pixel (x, y) is `along * x + down * y + centre`, between `low` and
    // `high`; a pixel lies `distance` inside the edge at `low` where it is `distance * across` above it.
    const auto axisOf = [&](double along, double down, double offset, double low, double high,
                            double across) -> std::optional<Axis> {
        const double centre = 0.5 * down + 0.5 * along + offset;
        const double size =
            across + std::abs(low) + std::abs(high) + std::abs(centre) + std::abs(down) * rows;
        const double margin = MARGIN * (1 + size / std::abs(along));
        if (!(margin < WIDEST_MARGIN)) {
            return std::nullopt;
        }
        const double shift = -down / along;
        const auto fromLow = [&](double distance) { return (distance * across + low - centre) / along; };
        const auto fromHigh = [&](double distance) { return (high - distance * across - centre) / along; };
        const bool lowEnters = along > 0;
        const auto crossing = [&](bool low, double distance, double widened) {
            return Crossing{(low ? fromLow(distance) : fromHigh(distance)) + widened, shift};
        };
        return Axis{crossing(lowEnters, -0.5, -margin), crossing(!lowEnters, -0.5, margin),
                    crossing(lowEnters, 0.5, margin), crossing(!lowEnters, 0.5, -margin)};
    };
    const std::optional<Axis> u =
        axisOf(toSource.a, toSource.c, toSource.tx, source.x, source.right(), acrossU);
    const std::optional<Axis> v =
        axisOf(toSource.b, toSource.d, toSource.ty, source.y, source.bottom(), acrossV);
    if (!u || !v) {
        return std::nullopt;
    }
    return TurnedEdges(left, right, {*u, *v});
}

TurnedEdges::Span TurnedEdges::at(int y) const
{
    const Axis& u = m_axes[0];
    const Axis& v = m_axes[1];
    // A pixel lies inside both pairs of edges after the later of their entries and before the earlier of
    // their exits; beyond the pixels of the drawing it only matters that nothing lies inside.
    const auto within = [&](double at) { return std::clamp(at, m_left - 1.0, m_right + 1.0); };
    const auto later = [&](const Crossing& one, const Crossing& other) {
        return within(std::max(one.at(y), other.at(y)));
    };
    const auto earlier = [&](const Crossing& one, const Crossing& other) {
        return within(std::min(one.at(y), other.at(y)));
    };
    // The first pixel whose centre lies after an entry, and the first at or after an exit.
    Span span{std::max(m_left, floorOf(later(u.entersTouching, v.entersTouching)) + 1),
              std::min(m_right, ceilingOf(earlier(u.leavesTouching, v.leavesTouching))),
              std::max(m_left, floorOf(later(u.entersWhole, v.entersWhole)) + 1),
              std::min(m_right, ceilingOf(earlier(u.leavesWhole, v.leavesWhole)))};
    span.end = std::max(span.end, span.first);
    span.fullFirst = std::clamp(span.fullFirst, span.first, span.end);
    span.fullEnd = std::clamp(span.fullEnd, span.fullFirst, span.end);
    return span;
}

} // namespace plumwick
