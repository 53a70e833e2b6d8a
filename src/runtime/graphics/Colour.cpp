/*
 * Parses a hash-marked hex colour, giving nothing when a digit or the length is wrong.
 */
#include "runtime/graphics/Colour.h"

#include <charconv>

namespace plumwick {

std::optional<Colour> parseColour(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) {
        return std::nullopt;
    }
    Colour value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 4) {
        // 0x1AF spreads to 0x010A0F, and times 0x11 doubles each digit: 0x11AAFF.
        return ((value & 0xF00) << 8 | (value & 0x0F0) << 4 | (value & 0x00F)) * 0x11;
    }
    return value;
}

} // namespace plumwick
