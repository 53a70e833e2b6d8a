#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Forgiving readers of numbers and lists that come from outside, and so may be anything.
namespace plumwick {

// A finite decimal number with nothing but blanks around it.
std::optional<double> finiteNumberIn(std::string_view text);
// Cut towards zero and held within the range of int; 0 for what is no number.
int cutToInt(double value);
int cutToInt(std::string_view text);

// Two separators in a row have an empty piece between them.
std::vector<std::string> splitAt(std::string_view text, char separator);

} // namespace plumwick
