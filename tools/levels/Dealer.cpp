/*
 * Finds a way to clear the blank board by random tries: a few suitable pairs are drawn, the most
 * winding is played, and a stuck try is dropped. Moves and faces are matched by index, and the
 * final level is written from both. Choices come from the shared dice, so their order is part of
 * what a seed produces.
 */
#include "levels/Dealer.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace plumwick::levels {

namespace {

constexpr int ATTEMPTS_TO_DEAL = 3000;
// When these run out, vary swaps two faces instead of throwing.
constexpr int ATTEMPTS_TO_VARY = 10;
constexpr int DRAWS_PER_MOVE = 40;
// Of this many suitable moves the dealer takes the most winding, or most pairs would be neighbours.
constexpr int MOVES_COMPARED = 3;

// A bomb allows this many more moves than the solution needs to reach it.
constexpr int SPARE_MOVES = 2;
// No bomb or ice leaves in the first moves, or it would be gone before it was noticed.
constexpr int QUIET_MOVES = 2;

// For a bomb cleared after 4 other moves this gives taps for 4 + 1 + 2 = 7 moves.
int fuseFor(int movesBefore)
{
    return TAPS_PER_MOVE * (movesBefore + 1 + SPARE_MOVES);
}

// Bombs get the largest counter, so that none cuts the search short before its real fuse is known.
Level blankOf(Level layout)
{
    for (Tile& tile : layout.tiles) {
        if (tile.kind == Kind::Bomb)
            tile.counter = std::numeric_limits<int>::max();
    }
    return layout;
}

} // namespace

// The design and the dice are held by reference and must outlive the dealer. The pool is built
// from m_blank, which must therefore stay declared before it.
Dealer::Dealer(const Design& design, Dice& dice)
    : m_design(design), m_dice(dice), m_blank(blankOf(design.layout)), m_allPairs(m_blank)
{}

Deal Dealer::deal()
{
    // Shuffling all the faces makes the first m_design.faces of them a random choice. That number
    // must be above nought, as it divides below.
    std::vector<int> palette(FACES);
    std::iota(palette.begin(), palette.end(), 1);
    m_dice.shuffle(palette);

    Deal deal;
    // Deals the faces round evenly: 10 pairs with 4 faces give 3, 3, 2 and 2 pairs.
    for (int pair = 0; pair < m_blank.pairs(); ++pair)
        deal.faces.push_back(palette[pair % m_design.faces]);
    m_dice.shuffle(deal.faces);

    for (int attempt = 0; attempt < ATTEMPTS_TO_DEAL; ++attempt) {
        // A failed try leaves its moves behind.
        deal.moves.clear();
        if (complete(deal.moves))
            return deal;
    }
    throw std::runtime_error("found no way to clear the board with every cannon hitting a wall");
}

Deal Dealer::vary(Deal deal)
{
    const std::size_t pairs = deal.moves.size();
    if (m_dice.oneIn(2)) {
        // Always less than the number of moves, so at least the last is drawn anew. Of 12 moves,
        // keeping 9 replaces three.
        const auto kept = static_cast<std::ptrdiff_t>(m_dice.below(pairs));
        for (int attempt = 0; attempt < ATTEMPTS_TO_VARY; ++attempt) {
            Solution moves(deal.moves.begin(), deal.moves.begin() + kept);
            if (complete(moves))
                return {moves, deal.faces};
        }
    }
    // Both draws may hit the same pair, and the deal then comes back unchanged.
    const std::size_t one = m_dice.below(pairs);
    const std::size_t other = m_dice.below(pairs);
    std::swap(deal.faces[one], deal.faces[other]);
    return deal;
}

Level Dealer::levelOf(const Deal& deal) const
{
    Level level = m_design.layout;
    for (int turn = 0; turn < std::ssize(deal.moves); ++turn) {
        for (const int index : {deal.moves[turn].first, deal.moves[turn].second}) {
            Tile& tile = level.tiles[index];
            tile.face = deal.faces[turn];
            // A bomb gets the moves before it, its own and the spare ones; ice gets just the taps
            // made before its move.
            if (tile.kind == Kind::Bomb)
                tile.counter = fuseFor(turn);
            else if (tile.kind == Kind::Ice)
                tile.counter = TAPS_PER_MOVE * turn;
        }
    }
    return level;
}

bool Dealer::complete(Solution& moves)
{
    // The moves given must be playable from the start of the blank board, or value() throws.
    Play play = replay(m_blank, moves).value();
    // Each try draws from its own copy, so m_allPairs stays whole.
    PairPool pool = m_allPairs;
    while (!play.isOver()) {
        const auto move = chooseMove(play, pool);
        if (!move)
            return false;
        play.join(*move);
        moves.push_back(*move);
    }
    return true;
}

std::optional<Move> Dealer::chooseMove(const Play& play, PairPool& pool)
{
    std::optional<Move> best;
    int compared = 0;
    for (int draw = 0; draw < DRAWS_PER_MOVE && compared < MOVES_COMPARED; ++draw) {
        const auto move = pool.draw(play, m_dice);
        if (!move)
            break;
        if (!suitsSpecials(play, *move))
            continue;
        ++compared;
        // On equal turns the earlier draw stays.
        if (!best || play.pathOf(*move)->turns() > play.pathOf(*best)->turns())
            best = move;
    }
    return best;
}

bool Dealer::suitsSpecials(const Play& play, Move move) const
{
    const int movesBefore = play.taps() / TAPS_PER_MOVE;
    for (const int index : {move.first, move.second}) {
        const Kind kind = m_blank.tiles[index].kind;
        if ((kind == Kind::Bomb || kind == Kind::Ice) && movesBefore < QUIET_MOVES)
            return false;
    }
    // The move is tried on a copy, leaving the caller's play as it was.
    Play after = play;
    after.join(move);
    // A bomb that could be left until last would be no threat.
    const bool bombTooLate = after.nextBomb() && fuseFor(movesBefore + 1) >= m_blank.faceTiles();
    // The shortest fuse a remaining bomb can still get is that of the next move. If even that
    // covers every tile with a face, the move is refused.
    return after.wastedShots() == 0 && !bombTooLate;
}

} // namespace plumwick::levels
