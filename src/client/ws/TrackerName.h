#pragma once

#include <optional>
#include <string>

namespace plumwick {

// The category under which a social action is tracked: the name of the view that started it. A view without
// one gives records that lack the field, which is not the same as an empty one.
using TrackerName = std::optional<std::string>;

} // namespace plumwick
