/*
 * Lists each pair of tiles with the same face once, then draws a random pair that can be joined
 * now.
 */
#include "levels/PairPool.h"

namespace plumwick::levels {

PairPool::PairPool(const Level& level)
{
    for (int first = 0; first < level.cells(); ++first) {
        for (int second = first + 1; second < level.cells(); ++second) {
            const Tile& a = level.tiles[first];
            const Tile& b = level.tiles[second];
            if (a.hasFace() && b.hasFace() && a.face == b.face)
                m_pairs.push_back({first, second});
        }
    }
}

std::optional<Move> PairPool::draw(const Play& play, Dice& dice)
{
    // Pairs are erased for good, so a pool serves one game; a new game needs a fresh copy.
    std::erase_if(m_pairs,
                  [&](Move pair) { return !play.standing()[pair.first] || !play.standing()[pair.second]; });

    for (std::size_t untried = m_pairs.size(); untried > 0; --untried) {
        // Moves the drawn pair behind the untried ones, so no pair is tried twice in a call.
        std::swap(m_pairs[untried - 1], m_pairs[dice.below(untried)]);
        Move move = m_pairs[untried - 1];
        if (!play.pathOf(move))
            continue;
        if (dice.oneIn(2))
            std::swap(move.first, move.second);
        // canJoin may accept only one order.
        for (const Move order : {move, Move{move.second, move.first}}) {
            if (play.canJoin(order))
                return order;
        }
    }
    return std::nullopt;
}

} // namespace plumwick::levels
