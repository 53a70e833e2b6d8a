#include "levels/Solver.h"

#include "levels/Play.h"

#include <unordered_set>

namespace plumwick::levels {

namespace {

// With no idle taps, the tiles left standing determine the counters and the walls destroyed as well.
bool search(const Play& play, std::unordered_set<CellSet>& visited, Solution& solution)
{
    if (play.isOver())
        return play.isWon();
    if (!visited.insert(play.standing()).second)
        return false;

    std::vector<Move> moves = play.moves();
    std::ranges::stable_sort(moves, {}, [&](Move move) { return play.pathOf(move)->turns(); });
    for (const Move move : moves) {
        Play next = play;
        next.join(move);
        solution.push_back(move);
        if (search(next, visited, solution))
            return true;
        solution.pop_back();
    }
    return false;
}

} // namespace

std::optional<Solution> solve(const Level& level)
{
    std::unordered_set<CellSet> visited;
    Solution solution;
    if (!search(Play(level), visited, solution))
        return std::nullopt;
    return solution;
}

} // namespace plumwick::levels
