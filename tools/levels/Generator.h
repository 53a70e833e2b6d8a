// Turns a design into a level. It climbs from deal to deal towards one that is as hard as the design asks,
// that a careful player can win, and whose cannons are needed. The same design always gives the same level.
#pragma once

#include "levels/Design.h"

namespace plumwick::levels {

// Throws std::runtime_error when the design cannot be won.
SolvedLevel generate(const Design& design);

} // namespace plumwick::levels
