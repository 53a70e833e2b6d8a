#pragma once

#include "runtime/core/Conversions.h"

#include <optional>
#include <string_view>

namespace plumwick {

// Whole numbers in data files, where one that is too large counts as none.

bool fitsInt(double number);
// A decimal number with its fraction cut.
std::optional<int> toWholeNumber(std::string_view text);
// The 8 of "frame_8", given "frame_".
std::optional<int> numberAfter(std::string_view prefix, std::string_view text);

} // namespace plumwick
