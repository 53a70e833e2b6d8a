#pragma once

#include <optional>
#include <string_view>

namespace plumwick {

// Numbers from outside, which may be anything.

// A finite decimal number, with nothing but blanks around it.
std::optional<double> toNumber(std::string_view text);
// The same with its fraction cut, if that fits an int.
std::optional<int> toWholeNumber(std::string_view text);

// Cuts the fraction, and stops at the ends of an int's range.
int wholePart(double number);
bool fitsInt(double number);

} // namespace plumwick
