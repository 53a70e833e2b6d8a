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

// Only the ASCII letters change.
std::string lowerCased(std::string_view text);
std::string upperCased(std::string_view text);

} // namespace plumwick
