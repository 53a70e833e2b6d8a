#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plumwick {

// 0xRRGGBB.
using Colour = std::uint32_t;

inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour BLACK = 0x000000;

// Channel 0 is red, 1 green and 2 blue.
constexpr std::uint8_t channelOf(Colour colour, int channel)
{
    return static_cast<std::uint8_t>(colour >> (16 - 8 * channel));
}

// Reads "#rrggbb" or "#rgb".
std::optional<Colour> parseColour(std::string_view text);

} // namespace plumwick
