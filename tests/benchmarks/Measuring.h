#pragma once

#include "runtime/Options.h"
#include "runtime/graphics/Geometry.h"

#include <fmt/format.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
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

// The processor time of all threads of this program, those of the graphics driver included.
inline double processorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The real and the processor time of each turn of some work.
class Timings {
public:
    void time(const std::function<void()>& work)
    {
        const double start = realMilliseconds();
        const double processorStart = processorMilliseconds();
        work();
        m_processor.push_back(processorMilliseconds() - processorStart);
        m_real.push_back(realMilliseconds() - start);
    }

    std::size_t size() const { return m_real.size(); }
    double medianReal() const { return median(m_real); }
    double medianProcessor() const { return median(m_processor); }
    double longestReal() const { return std::ranges::max(m_real); }

    // "4.10 ms (CPU 7.95 ms)"
    std::string medians() const
    {
        return fmt::format("{:.2f} ms (CPU {:.2f} ms)", medianReal(), medianProcessor());
    }

    // "4.10 ms (CPU 7.95 ms), 1.81 × (CPU 1.70 ×) the floor of 2.26 ms (CPU 4.67 ms)"
    std::string againstFloor(const Timings& floor) const
    {
        return fmt::format("{}, {:.2f} × (CPU {:.2f} ×) the floor of {}", medians(),
                           medianReal() / floor.medianReal(), medianProcessor() / floor.medianProcessor(),
                           floor.medians());
    }

private:
    std::vector<double> m_real;
    std::vector<double> m_processor;
};

// The renderer that PLUMWICK_BENCH_RENDERER names, "opengl" or "software"; the automatic choice otherwise.
inline Options::Renderer benchmarkedRenderer()
{
    const char* asked = std::getenv("PLUMWICK_BENCH_RENDERER");
    const std::string_view name = asked != nullptr ? asked : "";
    if (name == "opengl") {
        return Options::Renderer::OPENGL;
    }
    return name == "software" ? Options::Renderer::SOFTWARE : Options::Renderer::AUTOMATIC;
}

// The screen size that `scripts/benchmark` asks for, as "WIDTHxHEIGHT" in PLUMWICK_BENCH_SIZE.
inline PixelSize benchmarkedSize()
{
    PixelSize size{675, 900};
    if (const char* asked = std::getenv("PLUMWICK_BENCH_SIZE")) {
        std::sscanf(asked, "%dx%d", &size.width, &size.height);
    }
    return size;
}

// One row of the table in docs/performance.md.
inline void report(const std::string& what, const std::string& measured)
{
    const PixelSize size = benchmarkedSize();
    fmt::print("| {} × {} | {} | {} |\n", size.width, size.height, what, measured);
    std::fflush(stdout);
}

} // namespace plumwick
