// Draws a random move from all that can be made, each as likely as any other. It tries the pairs of one
// face in random order and stops at the first that works, which is far cheaper than listing every move.
#pragma once

#include "levels/Dice.h"
#include "levels/Play.h"

namespace plumwick::levels {

class PairPool {
public:
    explicit PairPool(const Level& level);

    // A pool serves one play, for it forgets the pairs whose tiles have left.
    std::optional<Move> draw(const Play& play, Dice& dice);

private:
    std::vector<Move> m_pairs;
};

} // namespace plumwick::levels
