#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// Values that data files pack into texts.

// The fields of "a;b;c". An empty text has one empty field.
std::vector<std::string> splitFields(std::string_view text);
// The 8 of "frame_8", given "frame_".
std::optional<int> numberAfter(std::string_view prefix, std::string_view text);

} // namespace plumwick
