// The lock test runs after every tap. Its worst case is a locked board, where no pair ends the scan early.
#include "client/controller/gameplay/rules/JoinablePairs.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

namespace plumwick {
namespace {

// Fifty tiles of seven faces. The gaps give the search somewhere to go without linking any pair.
constexpr std::array<std::string_view, 10> LOCKED_BOARD{
    "762723.", //
    "54.5#24", //
    "767131#", //
    "4.#42.#", //
    "6356451", //
    "7#6#.7#", //
    ".1.3123", //
    "5.21342", //
    "436##56", //
    "1..75#1", //
};

void lockTestOnLockedBoard(benchmark::State& state)
{
    const CellGrid grid{7, 10, [](Cell cell) { return LOCKED_BOARD[cell.y][cell.x] != '.'; }};
    std::vector<FaceTile> tiles;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (const char face = LOCKED_BOARD[y][x]; face != '.' && face != '#')
                tiles.push_back({{x, y}, face - '0'});
        }
    }
    if (hasJoinablePair(grid, tiles))
        state.SkipWithError("the board is not locked, so the scan would stop early");

    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(tiles.data());
        benchmark::DoNotOptimize(hasJoinablePair(grid, tiles));
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
}

BENCHMARK(lockTestOnLockedBoard)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plumwick
