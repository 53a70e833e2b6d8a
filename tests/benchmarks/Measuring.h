#pragma once

#include <fmt/format.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Stopwatches and gauges for the benchmarks.
namespace plumwick {

inline double realMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double millisecondsFor(const std::function<void()>& work)
{
    const double start = realMilliseconds();
    work();
    return realMilliseconds() - start;
}

inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

// `gauge` is "VmRSS:" for the memory in use, or "VmHWM:" for its peak.
inline double megabytes(const std::string& gauge)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != gauge) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// The processor time of all threads of another program.
inline double processorMilliseconds(pid_t process)
{
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// One row of the table in docs/performance.md.
inline void report(const std::string& what, const std::string& measured)
{
    fmt::print("| {} | {} |\n", what, measured);
    std::fflush(stdout);
}

} // namespace plumwick
