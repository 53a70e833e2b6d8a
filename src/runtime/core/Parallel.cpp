/*
 * Shares out indices through one atomic counter, so a thread that finishes early simply takes the
 * next. The calling thread works too, then waits for the others.
 */
#include "runtime/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace plumwick {

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work, std::size_t threads)
{
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    const std::size_t cores = threads > 0 ? threads : coreCount();
    const std::size_t used = count > 1 ? std::min(count, cores) : 1;
    std::vector<std::future<void>> others;
    // Starts at 1 because the caller is itself one of the threads used.
    for (std::size_t i = 1; i < used; ++i) {
        others.push_back(std::async(std::launch::async, takeTurns));
    }
    takeTurns();
    for (auto& other : others) {
        // Rethrows what that thread threw. If an exception leaves early, the futures' destructors
        // still wait, so no thread outlives the counter it uses.
        other.get();
    }
}

std::size_t coreCount()
{
    // The library may answer 0 when it cannot tell.
    static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return cores;
}

} // namespace plumwick
