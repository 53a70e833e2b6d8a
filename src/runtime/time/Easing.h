#pragma once

#include <optional>
#include <string_view>

namespace plumwick {

// The pace of a movement: maps the share of its time that has passed to the share of its way.
struct Easing {
    enum class Curve { LINEAR, HOLD, SINE, QUAD, CUBIC, QUART, EXPO, BACK, ELASTIC, BOUNCE };
    enum class Ends { IN, OUT, IN_OUT };

    Curve curve = Curve::LINEAR;
    Ends ends = Ends::IN;

    // "linear", "hold", or a curve with its ends, such as "expo-out" or "quart-in-out".
    static std::optional<Easing> named(std::string_view name);

    double operator()(double time) const;
    bool operator==(const Easing&) const = default;
};

inline constexpr Easing EASE_LINEAR{};
inline constexpr Easing EASE_OUT_EXPO{Easing::Curve::EXPO, Easing::Ends::OUT};
inline constexpr Easing EASE_IN_OUT_QUART{Easing::Curve::QUART, Easing::Ends::IN_OUT};

} // namespace plumwick
