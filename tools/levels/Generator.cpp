#include "levels/Generator.h"

#include "levels/Dealer.h"
#include "levels/Grader.h"
#include "levels/Solver.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace plumwick::levels {

namespace {

constexpr int FRESH_DEALS = 20;
constexpr int STEPS = 900;
constexpr int RANDOM_PLAYS = 600;
constexpr int CAREFUL_PLAYS = 40;
constexpr int PLAYS_WITHOUT_CANNONS = 80;

// How much more often than the random player the careful one should win: enough to reward thought, but
// not so much that a hard level is all routine.
constexpr double LEAST_CAREFUL_LEAD = 0.55;
constexpr double MOST_CAREFUL_LEAD = 0.7;
constexpr int FEWEST_OPENINGS = 2;
constexpr double GOOD_ENOUGH = 0.03;

// Twins side by side give nothing to find, though a crowded board needs a few to get going. Nor does a
// bomb that can be joined at once.
double dullness(const Level& level)
{
    const Play start(level);
    const std::vector<Move> openings = start.moves();
    const auto twins = std::ranges::count_if(openings, [&](Move move) {
        const int gap = std::abs(move.first - move.second);
        return start.pathOf(move)->turns() == 0 && (gap == 1 || gap == level.width);
    });
    const auto excessTwins = std::max<std::ptrdiff_t>(0, twins - level.pairs() / 6);
    const bool bombLiesOpen = std::ranges::any_of(openings, [&](Move move) {
        return level.tiles[move.first].kind == Kind::Bomb || level.tiles[move.second].kind == Kind::Bomb;
    });
    const bool cramped = std::ssize(openings) < FEWEST_OPENINGS;
    return 0.04 * static_cast<double>(excessTwins) + (bombLiesOpen ? 0.2 : 0) + (cramped ? 0.3 : 0);
}

double needlessness(const Level& level)
{
    if (level.count(Kind::Cannon) == 0 || level.wallGoal > 0)
        return 0;
    const double share = randomWinShare(withoutCannons(level), PLAYS_WITHOUT_CANNONS);
    return share > 0 ? 0.15 + share : 0;
}

// How far a level falls short of its design. The costly measures are skipped once it is past `limit`.
double faultOf(const Level& level, double target, double limit)
{
    double fault = dullness(level) + needlessness(level);
    if (fault > limit)
        return fault;
    // On square roots, 2 % against 6 % is about as far off as 50 % against 65 %.
    fault += 3 * std::abs(std::sqrt(randomWinShare(level, RANDOM_PLAYS)) - std::sqrt(target));
    if (fault > limit)
        return fault;
    const double careful = carefulWinShare(level, CAREFUL_PLAYS);
    const double wanted = std::clamp(careful, target + LEAST_CAREFUL_LEAD, target + MOST_CAREFUL_LEAD);
    return fault + std::abs(std::min(1.0, wanted) - careful);
}

SolvedLevel solveAsDrawn(const Level& level)
{
    const auto solution = solve(level);
    if (!solution)
        throw std::runtime_error("the board cannot be won");
    return {level, *solution};
}

} // namespace

SolvedLevel generate(const Design& design)
{
    if (design.faces == 0)
        return solveAsDrawn(design.layout);

    Dice dice(static_cast<std::uint32_t>(design.story + LEVELS * design.seed));
    Dealer dealer(design, dice);
    Deal best;
    double bestFault = std::numeric_limits<double>::max();
    for (int step = 0; step < STEPS && bestFault > GOOD_ENOUGH; ++step) {
        const Deal deal = step < FRESH_DEALS ? dealer.deal() : dealer.vary(best);
        const double fault = faultOf(dealer.levelOf(deal), design.winPercent / 100.0, bestFault);
        if (fault <= bestFault) {
            best = deal;
            bestFault = fault;
        }
    }
    return {dealer.levelOf(best), best.moves};
}

} // namespace plumwick::levels
