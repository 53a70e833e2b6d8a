/*
 * Plays a level over and over and returns the fraction of games won. playOut runs one game and
 * asks a chooser for the moves: the random chooser draws from a PairPool, the careful one rates
 * the possible moves on copies of the game. Each share makes one Dice from SEED and keeps it
 * through its rounds, so rounds can differ while a repeated call gives the same result.
 */
#include "levels/Grader.h"

#include "levels/PairPool.h"

#include <limits>

namespace plumwick::levels {

namespace {

constexpr std::uint32_t SEED = 1;
// At a true share of 0.5 the standard error is about 0.011 over 2000 plays and 0.05 over 100.
constexpr int PUBLISHED_RANDOM_PLAYS = 2000;
constexpr int PUBLISHED_CAREFUL_PLAYS = 100;

// What the careful player thinks of a move. Each concern outweighs those below it.
constexpr int LOSES = -100000;
constexpr int STRANDS_TILE = -10000;
constexpr int WASTES_SHOT = -1000;
constexpr int DEFUSES_BOMB = 400;
constexpr int FREES_BOMB = 200;
constexpr int FINISHES_FACE = 8;
constexpr int PER_CELL_FROM_BOMB = -4;
// Adds 0 to 7, which can make up for one cell of distance (4) but not for finishing a face (8).
constexpr int WHIM = 8;

template <typename ChooseMove>
bool playOut(const Level& level, ChooseMove chooseMove)
{
    Play play(level);
    while (!play.isOver()) {
        if (const std::optional<Move> move = chooseMove(play))
            play.join(*move);
        else if (play.isLocked())
            return false;
        else
            play.wait();
    }
    return play.isWon();
}

std::vector<int> tilesOfFace(const Play& play, int face)
{
    std::vector<int> cells;
    for (int index = 0; index < play.level().cells(); ++index) {
        if (play.standing()[index] && play.level().tiles[index].face == face)
            cells.push_back(index);
    }
    return cells;
}

// The walls that will still stand if every remaining cannon hits.
CellSet lastingWalls(const Play& play)
{
    const Level& level = play.level();
    CellSet walls;
    for (int index = 0; index < level.cells(); ++index)
        walls[index] = play.standing()[index] && level.tiles[index].kind == Kind::Wall;
    // A wall that is hit leaves the set before the next cannon is traced, so two cannons facing
    // the same line of walls take two walls, not one wall twice. Only walls are in this grid, so
    // standing tiles do not stop a shot here.
    for (int index = 0; index < level.cells(); ++index) {
        const Tile& tile = level.tiles[index];
        if (!play.standing()[index] || tile.kind != Kind::Cannon)
            continue;
        if (const auto target = findShotTarget(gridOf(level, walls), {level.cellAt(index), tile.direction}))
            walls[level.indexOf(*target)] = false;
    }
    return walls;
}

// Whether walls alone cut one of these tiles off from all the others.
bool hasStrandedTile(const Play& play, const std::vector<int>& cells)
{
    const Level& level = play.level();
    CellSet blocked = lastingWalls(play);
    const auto reaches = [&](int from, int to) {
        blocked[from] = blocked[to] = true;
        const bool found =
            findPairPath(gridOf(level, blocked), level.cellAt(from), level.cellAt(to)).has_value();
        // The cells hold tiles, not walls, so clearing both ends leaves the set as lastingWalls
        // gave it, ready for the next search.
        blocked[from] = blocked[to] = false;
        return found;
    };
    return std::ranges::any_of(cells, [&](int from) {
        return std::ranges::none_of(cells, [&](int to) { return to != from && reaches(from, to); });
    });
}

int rateAgainstBomb(const Play& after, Move move, int bomb)
{
    if (!after.standing()[bomb])
        return DEFUSES_BOMB;
    const Level& level = after.level();
    const std::vector<int> partners = tilesOfFace(after, level.tiles[bomb].face);
    if (std::ranges::any_of(partners, [&](int partner) { return after.canJoin({bomb, partner}); }))
        return FREES_BOMB;
    const auto distance = [&](int index) {
        const Cell from = level.cellAt(index);
        const Cell to = level.cellAt(bomb);
        return std::abs(from.x - to.x) + std::abs(from.y - to.y);
    };
    // The nearer tile counts: with tiles 2 and 5 cells from the bomb, the move gets -8.
    return PER_CELL_FROM_BOMB * std::min(distance(move.first), distance(move.second));
}

int rate(const Play& play, Move move)
{
    Play after = play;
    after.join(move);
    if (after.isOver() ? !after.isWon() : after.isLocked())
        return LOSES;

    int rating = WASTES_SHOT * (after.wastedShots() - play.wastedShots());
    const std::vector<int> rest = tilesOfFace(after, play.level().tiles[move.first].face);
    if (rest.empty())
        rating += FINISHES_FACE;
    else if (hasStrandedTile(after, rest))
        rating += STRANDS_TILE;
    // The bomb is looked up in the game before the move, so one that the move clears is still
    // known and earns DEFUSES_BOMB.
    if (const auto bomb = play.nextBomb())
        rating += rateAgainstBomb(after, move, *bomb);
    return rating;
}

std::optional<Move> chooseCarefully(const Play& play, Dice& dice)
{
    std::optional<Move> best;
    int bestRating = std::numeric_limits<int>::min();
    for (const Move move : play.moves()) {
        const int rating = rate(play, move) + static_cast<int>(dice.below(WHIM));
        // Since the search starts from the lowest int, even a move rated LOSES is taken when there
        // is nothing better. The result is empty only when there are no moves.
        if (rating > bestRating) {
            best = move;
            bestRating = rating;
        }
    }
    return best;
}

} // namespace

double randomWinShare(const Level& level, int plays)
{
    Dice dice(SEED);
    const PairPool allPairs(level);
    int wins = 0;
    for (int round = 0; round < plays; ++round) {
        // draw() erases pairs, so each round needs a full pool. Copying one spares pairing the
        // tiles again.
        PairPool pool = allPairs;
        wins += playOut(level, [&](const Play& play) { return pool.draw(play, dice); });
    }
    return static_cast<double>(wins) / plays;
}

double carefulWinShare(const Level& level, int plays)
{
    Dice dice(SEED);
    int wins = 0;
    for (int round = 0; round < plays; ++round)
        wins += playOut(level, [&](const Play& play) { return chooseCarefully(play, dice); });
    return static_cast<double>(wins) / plays;
}

Grade grade(const Level& level)
{
    return {randomWinShare(level, PUBLISHED_RANDOM_PLAYS), carefulWinShare(level, PUBLISHED_CAREFUL_PLAYS)};
}

double median(std::vector<double> shares)
{
    std::ranges::sort(shares);
    // An even count gives the upper of the two middle values: of four, the third. The list must
    // not be empty.
    return shares[shares.size() / 2];
}

} // namespace plumwick::levels
