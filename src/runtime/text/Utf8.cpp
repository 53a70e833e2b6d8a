/*
 * Steps through UTF-8 by looking for the next byte that does not continue a character, and decodes
 * each stretch found that way.
 */
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace plumwick {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

char32_t decodeCharacter(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The ones at the top of the lead byte give the length of its sequence: 0xC3 is 11000011, so 2
    // bytes.
    const auto announced = static_cast<std::size_t>(std::countl_one(lead));
    if (announced == 0) {
        return lead;
    }
    // A count of 1 is a continuation byte without a lead; a count unlike the size is a sequence
    // cut short or too long.
    if (announced != bytes.size() || announced < 2 || announced > 4) {
        return REPLACEMENT;
    }
    // For C3 A9 the mask leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t character = lead & (0x7FU >> announced);
    for (const char byte : bytes.substr(1)) {
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    return character;
}

} // namespace

std::size_t nextCharacter(std::string_view text, std::size_t position)
{
    // Moves by at least one byte, so that loops over malformed text end as well.
    do {
        ++position;
    } while (position < text.size() && continuesCharacter(text[position]));
    return std::min(position, text.size());
}

std::size_t previousCharacter(std::string_view text, std::size_t position)
{
    while (position > 0) {
        if (!continuesCharacter(text[--position])) {
            break;
        }
    }
    return position;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t next = nextCharacter(text, position);
        characters += decodeCharacter(text.substr(position, next - position));
        position = next;
    }
    return characters;
}

} // namespace plumwick
