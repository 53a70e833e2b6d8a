#pragma once

#include <string>
#include <string_view>

namespace plumwick {

// Whether a byte is any but the first of its character.
constexpr bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte positions of the neighbouring characters, stopping at the ends of the text.
std::size_t nextCharacter(std::string_view text, std::size_t position);
std::size_t previousCharacter(std::string_view text, std::size_t position);

// A malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace plumwick
