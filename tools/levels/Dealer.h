// Deals faces and counters onto a design so that the level is sure to have a solution. It first clears the
// board with blank tiles, any of which match; then it gives the two tiles of each move one face, and sets
// the counters to suit that order of moves. In such a solution every cannon brings down a wall.
#pragma once

#include "levels/Design.h"
#include "levels/PairPool.h"

namespace plumwick::levels {

struct Deal {
    Solution moves;
    std::vector<int> faces; // one for each move
};

class Dealer {
public:
    Dealer(const Design& design, Dice& dice);

    // Throws std::runtime_error when it finds no way to clear the design.
    Deal deal();
    // A deal that differs a little: two pairs have swapped faces, or the last moves are new.
    Deal vary(Deal deal);
    Level levelOf(const Deal& deal) const;

private:
    bool complete(Solution& moves);
    std::optional<Move> chooseMove(const Play& play, PairPool& pool);
    bool suitsSpecials(const Play& play, Move move) const;

    const Design& m_design;
    Dice& m_dice;
    Level m_blank;
    PairPool m_allPairs;
};

} // namespace plumwick::levels
