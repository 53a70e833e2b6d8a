#pragma once

#include <cstddef>
#include <functional>

namespace plumwick {

// Calls `work` with every index below `count`, on as many cores as help, at most `threads` of them if given,
// and waits for all of it. What a call throws is thrown here. Only for work that shares nothing: the rest of
// the runtime knows of one thread.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                       std::size_t threads = 0);

// The processor's cores, asked of the system once: every asking opens and reads a file of the system's, which
// a frame need not pay for.
std::size_t coreCount();

} // namespace plumwick
