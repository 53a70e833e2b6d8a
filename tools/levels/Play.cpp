/*
 * Plays a level by keeping one bit for each cell that is still occupied, beside a level that stays
 * as it was. Paths, pairs and shots are worked out from those bits at the time of asking.
 * `canJoin` and `moves` tell what can be made, while `join` carries a move out unchecked, so a
 * caller has to ask first, as `replay` does. Ice and bombs are judged against the running tap
 * count, and `join` counts its first tap before the tiles leave and its second after.
 */
#include "levels/Play.h"

namespace plumwick::levels {

Play::Play(const Level& level) : m_level(&level), m_pairsLeft(level.pairs())
{
    for (int index = 0; index < level.cells(); ++index)
        m_standing[index] = level.tiles[index].kind != Kind::Empty;
    // Needs the standing tiles filled in first, for it passes over a bomb that does not stand.
    findNextBomb();
}

bool Play::isLocked() const
{
    return !hasJoinablePair(gridOf(*m_level, m_standing), faceTiles());
}

std::optional<PairPath> Play::pathOf(Move move) const
{
    return findPairPath(gridOf(*m_level, m_standing), m_level->cellAt(move.first),
                        m_level->cellAt(move.second));
}

bool Play::canJoin(Move move) const
{
    const Tile& first = m_level->tiles[move.first];
    const Tile& second = m_level->tiles[move.second];
    const bool bothStand = move.first != move.second && m_standing[move.first] && m_standing[move.second];
    const bool match = first.hasFace() && second.hasFace() && first.face == second.face;
    // The first tap can itself thaw the second tile.
    const bool takeTaps = !isFrozenAfter(move.first, 0) && !isFrozenAfter(move.second, 1);
    return bothStand && match && takeTaps && pathOf(move);
}

std::vector<Move> Play::moves() const
{
    std::vector<Move> moves;
    forEachJoinablePair(gridOf(*m_level, m_standing), faceTiles(), [&](const FaceTile& a, const FaceTile& b) {
        Move move{m_level->indexOf(a.cell), m_level->indexOf(b.cell)};
        // A tile that is frozen now can only take the second tap. With a counter of 5 and 4 taps
        // made, 5 > 4 is frozen, but after the first tap 5 > 5 is not.
        if (a.frozen)
            std::swap(move.first, move.second);
        if (isFrozenAfter(move.second, 1))
            return;
        moves.push_back(move);
        if (isCannon(move.first) && isCannon(move.second))
            moves.push_back({move.second, move.first});
    });
    return moves;
}

void Play::join(Move move)
{
    // When this tap sets off a bomb, both tiles stay and the number of pairs left is unchanged.
    countTap();
    if (m_exploded)
        return;

    // A tile that is no cannon leaves before any shot.
    bool inTapOrder = !isCannon(move.first);
    if (isCannon(move.first) && isCannon(move.second))
        inTapOrder = firstTappedFiresFirst(cannonAt(move.first), cannonAt(move.second));
    if (!inTapOrder)
        std::swap(move.first, move.second);

    // A cannon fires while its own tile still stands. The second shot is worked out on a board
    // that the first tile has already left.
    for (const int index : {move.first, move.second}) {
        if (isCannon(index))
            fire(index);
        m_standing[index] = false;
    }
    --m_pairsLeft;

    // The second tap counts only now, so a bomb is safe when it is joined on its very last tap.
    if (m_nextBomb && !m_standing[*m_nextBomb])
        findNextBomb();
    countTap();
}

void Play::wait()
{
    countTap();
    countTap();
}

bool Play::isFrozenAfter(int index, int moreTaps) const
{
    const Tile& tile = m_level->tiles[index];
    return tile.kind == Kind::Ice && tile.counter > m_taps + moreTaps;
}

Cannon Play::cannonAt(int index) const
{
    return {m_level->cellAt(index), m_level->tiles[index].direction};
}

std::vector<FaceTile> Play::faceTiles() const
{
    std::vector<FaceTile> tiles;
    tiles.reserve(MAX_FACE_TILES);
    for (int index = 0; index < m_level->cells(); ++index) {
        if (m_standing[index] && m_level->tiles[index].hasFace())
            tiles.push_back({m_level->cellAt(index), m_level->tiles[index].face, isFrozenAfter(index, 0)});
    }
    return tiles;
}

void Play::fire(int index)
{
    const auto target = findShotTarget(gridOf(*m_level, m_standing), cannonAt(index));
    // A cleared wall no longer blocks a path. A shot that finds no target, or one that is no wall,
    // removes nothing and counts as wasted.
    if (target && m_level->tiles[m_level->indexOf(*target)].kind == Kind::Wall) {
        m_standing[m_level->indexOf(*target)] = false;
        ++m_wallsDestroyed;
    } else {
        ++m_wastedShots;
    }
}

void Play::countTap()
{
    ++m_taps;
    // Looking at the lowest counter is enough, since no other standing bomb can run out before it.
    if (m_nextBomb && m_level->tiles[*m_nextBomb].counter <= m_taps)
        m_exploded = true;
}

void Play::findNextBomb()
{
    m_nextBomb.reset();
    for (int index = 0; index < m_level->cells(); ++index) {
        const Tile& tile = m_level->tiles[index];
        if (tile.kind != Kind::Bomb || !m_standing[index])
            continue;
        if (!m_nextBomb || tile.counter < m_level->tiles[*m_nextBomb].counter)
            m_nextBomb = index;
    }
}

std::optional<Play> replay(const Level& level, const Solution& solution)
{
    Play play(level);
    for (const Move move : solution) {
        // A move left over after the end makes the whole solution fail. A play that stops short of
        // a win is still returned, so the caller has to ask `isWon`.
        if (play.isOver() || !play.canJoin(move))
            return std::nullopt;
        play.join(move);
    }
    return play;
}

} // namespace plumwick::levels
