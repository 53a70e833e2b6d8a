/*
 * Maps time to progress with one rising form per curve, easeIn, from which the other ends are made
 * by mirroring. operator() answers for times at or beyond 0 and 1 itself, so a curve need not be
 * exact there: expo would start at about 0.001.
 */
#include "runtime/time/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace plumwick {
namespace {

using Curve = Easing::Curve;
using Ends = Easing::Ends;

constexpr std::array<std::pair<std::string_view, Curve>, 8> CURVES{{
    {"sine", Curve::SINE},
    {"quad", Curve::QUAD},
    {"cubic", Curve::CUBIC},
    {"quart", Curve::QUART},
    {"expo", Curve::EXPO},
    {"back", Curve::BACK},
    {"elastic", Curve::ELASTIC},
    {"bounce", Curve::BOUNCE},
}};

constexpr std::array<std::pair<std::string_view, Ends>, 3> ENDS{{
    {"-in", Ends::IN},
    {"-out", Ends::OUT},
    {"-in-out", Ends::IN_OUT},
}};

// A ball's hops run backwards: parabolas that each double in width, the last one cut off at its top.
double hops(double t)
{
    // The hops start at 0, 1/11, 3/11 and 7/11. The last is 8/11 wide, so its top falls at t = 1,
    // where 7.5625 * (4/11) * (4/11) is 1.
    double start = 0;
    double width = 1.0 / 11;
    while (t > start + width) {
        start += width;
        width *= 2;
    }
    return 7.5625 * (t - start) * (start + width - t);
}

double easeIn(Curve curve, double t)
{
    constexpr double OVERSHOOT = 1.70158;
    switch (curve) {
    case Curve::LINEAR:
        return t;
    case Curve::HOLD:
        return 0;
    case Curve::SINE:
        return 1 - std::cos(t * std::numbers::pi / 2);
    case Curve::QUAD:
        return t * t;
    case Curve::CUBIC:
        return t * t * t;
    case Curve::QUART:
        return t * t * t * t;
    case Curve::EXPO:
        return std::exp2(10 * (t - 1));
    case Curve::BACK:
        // Dips below 0 before it rises: about -0.088 at t = 0.5.
        return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    case Curve::ELASTIC:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / 0.3);
    case Curve::BOUNCE:
        return hops(t);
    }
    return t;
}

} // namespace

std::optional<Easing> Easing::named(std::string_view name)
{
    if (name == "linear" || name == "hold") {
        return Easing{name == "hold" ? Curve::HOLD : Curve::LINEAR};
    }
    for (const auto& [curveName, curve] : CURVES) {
        for (const auto& [endsName, ends] : ENDS) {
            // The rest must match as a whole, so "quad-in-out" is not taken for "-in", and "quad"
            // alone is no name.
            if (name.starts_with(curveName) && name.substr(curveName.size()) == endsName) {
                return Easing{curve, ends};
            }
        }
    }
    return std::nullopt;
}

double Easing::operator()(double time) const
{
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    if (ends == Ends::IN_OUT) {
        // Quad at 0.25 gives 0.5 * 0.5 / 2 = 0.125, and at 0.75 the mirror image, 0.875.
        return time < 0.5 ? easeIn(curve, 2 * time) / 2 : 1 - easeIn(curve, 2 - 2 * time) / 2;
    }
    return ends == Ends::IN ? easeIn(curve, time) : 1 - easeIn(curve, 1 - time);
}

} // namespace plumwick
