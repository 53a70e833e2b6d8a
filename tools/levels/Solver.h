// An exhaustive search for a win without a wasted tap. It never visits a position twice, and tries the
// paths with the fewest turns first. It is meant for small boards: proving a large one lost can take long.
#pragma once

#include "levels/Level.h"

namespace plumwick::levels {

std::optional<Solution> solve(const Level& level);

} // namespace plumwick::levels
