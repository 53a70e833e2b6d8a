#pragma once

#include <string>
#include <string_view>

namespace plumwick {

// The byte positions of the neighbouring characters, stopping at the ends of the text.
std::size_t nextCharacter(std::string_view text, std::size_t position);
std::size_t previousCharacter(std::string_view text, std::size_t position);

// A malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace plumwick
