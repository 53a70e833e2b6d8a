#pragma once

#include "runtime/core/Conversions.h"
#include "runtime/io/JsonFwd.h"

#include <string>
#include <string_view>

// Conversions between texts and numbers, and small operations on texts.
namespace plumwick {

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

} // namespace plumwick
