#pragma once

#include "runtime/io/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Conversions between texts and numbers, and small operations on texts.
namespace plumwick {

// A finite decimal number with nothing but blanks around it.
std::optional<double> finiteNumberIn(std::string_view text);
// Cut towards zero and held within the range of int; 0 for what is no number.
int cutToInt(double value);
int cutToInt(std::string_view text);

// The shortest decimal text: "12" for 12.0, "0.5" for 0.5.
std::string decimalText(double value);
// A text as it is, and any other value as JSON.
std::string plainText(const Json& value);

// Whether a byte of UTF-8 text is any but the first of its character.
constexpr bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Only the ASCII letters change.
std::string lowerCased(std::string_view text);
std::string upperCased(std::string_view text);
// Two separators in a row have an empty piece between them.
std::vector<std::string> splitAt(std::string_view text, char separator);

} // namespace plumwick
