// One play of a level, move by move, on the game's own path and cannon code. It is small and cheap to
// copy, so that a search can try a move on a copy. The level must outlive it.
//
// Every tap runs the counters down. Whatever a player does between two empty selections takes two taps:
// a joined pair, a refused pair, or selecting a tile and deselecting it. The last two are `wait`.
#pragma once

#include "client/controller/gameplay/rules/JoinablePairs.h"
#include "levels/Level.h"

#include <bitset>

namespace plumwick::levels {

using CellSet = std::bitset<MAX_WIDTH * MAX_HEIGHT>;

inline auto gridOf(const Level& level, const CellSet& blocked)
{
    return CellGrid{level.width, level.height, [&](Cell cell) { return blocked[level.indexOf(cell)]; }};
}

class Play {
public:
    explicit Play(const Level& level);
    explicit Play(Level&&) = delete;

    const Level& level() const { return *m_level; }
    const CellSet& standing() const { return m_standing; }
    int taps() const { return m_taps; }
    int wallsDestroyed() const { return m_wallsDestroyed; }
    int wastedShots() const { return m_wastedShots; }
    // The standing bomb with the lowest counter.
    std::optional<int> nextBomb() const { return m_nextBomb; }

    bool hasExploded() const { return m_exploded; }
    bool isOver() const { return m_exploded || m_pairsLeft == 0; }
    bool isWon() const { return !m_exploded && m_pairsLeft == 0 && m_wallsDestroyed >= m_level->wallGoal; }
    bool isLocked() const;

    std::optional<PairPath> pathOf(Move move) const;
    // Whether tapping the two cells now, in this order, joins them.
    bool canJoin(Move move) const;
    // Every move that can be made now. A pair of cannons comes in both orders, since the order can matter.
    std::vector<Move> moves() const;

    void join(Move move);
    void wait();

private:
    bool isFrozenAfter(int index, int moreTaps) const;
    bool isCannon(int index) const { return m_level->tiles[index].kind == Kind::Cannon; }
    Cannon cannonAt(int index) const;
    std::vector<FaceTile> faceTiles() const;
    void fire(int index);
    void countTap();
    void findNextBomb();

    const Level* m_level;
    CellSet m_standing;
    std::optional<int> m_nextBomb;
    int m_pairsLeft;
    int m_taps = 0;
    int m_wallsDestroyed = 0;
    int m_wastedShots = 0;
    bool m_exploded = false;
};

// The play after the moves of `solution`, or nothing if one of them cannot be made.
std::optional<Play> replay(const Level& level, const Solution& solution);

} // namespace plumwick::levels
