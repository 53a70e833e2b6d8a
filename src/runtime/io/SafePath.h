#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// The path of `relative` below `root`. Nothing when it is empty or absolute, names a scheme, or has a ".."
// step.
std::optional<std::string> pathBelow(std::string_view root, std::string_view relative);

} // namespace plumwick
