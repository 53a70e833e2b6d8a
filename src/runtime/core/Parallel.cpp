#include "runtime/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace plumwick {

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    const std::size_t threads =
        count > 1 ? std::min<std::size_t>(count, std::thread::hardware_concurrency()) : 1;
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < threads; ++i) {
        others.push_back(std::async(std::launch::async, takeTurns));
    }
    takeTurns();
    for (auto& other : others) {
        other.get();
    }
}

} // namespace plumwick
