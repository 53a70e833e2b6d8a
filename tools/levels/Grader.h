// Grades a level by playing it many times, always with the same seed. Both players tap idly when only ice
// keeps them from moving, as anyone would.
#pragma once

#include "levels/Level.h"

namespace plumwick::levels {

struct Grade {
    double random = 0;
    double careful = 0;
};

// The share of plays won by joining a random joinable pair each move. This is a level's difficulty.
double randomWinShare(const Level& level, int plays);

// The share won by a player who looks one move ahead and heeds only what is plain to see on the board:
// waste no cannon, wall no tile off from its partner, go for the bomb, finish a face. A level that this
// player often wins yields to thought, however rarely it yields to luck.
double carefulWinShare(const Level& level, int plays);

// Both shares, over enough plays to publish them.
Grade grade(const Level& level);

double median(std::vector<double> shares);

} // namespace plumwick::levels
