#include "pack/Oven.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <future>
#include <thread>

namespace plumwick {
namespace {

bool runProgram(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Path Oven::order(const Drawing& drawing, double density)
{
    const PixelSize size{static_cast<int>(std::ceil(drawing.bounds.width * density)),
                         static_cast<int>(std::ceil(drawing.bounds.height * density))};
    Path file = m_cache / fmt::format("{}-{}.png", fingerprint(drawing.svg), size.width);
    if (!std::filesystem::exists(file)) {
        m_orders[file] = {drawing.svg, size};
    }
    return file;
}

void Oven::bake()
{
    const std::vector<std::pair<Path, Order>> orders(m_orders.begin(), m_orders.end());
    m_orders.clear();
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < orders.size(); i = next++) {
            bakeOne(orders[i].first, orders[i].second);
        }
    };
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1U); ++i) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

void Oven::bakeOne(const Path& file, const Order& order)
{
    // Under names of their own until they are whole: builds may share the cache, or be interrupted.
    const std::string source = fmt::format("{}.{}.svg", file.string(), getpid());
    const std::string unfinished = source + ".png";
    updateFile(source, order.svg);
    if (!runProgram({"rsvg-convert", "--width", std::to_string(order.size.width), "--height",
                     std::to_string(order.size.height), "--output", unfinished, source})) {
        throw std::runtime_error("rsvg-convert failed on " + source);
    }
    std::filesystem::rename(unfinished, file);
    std::filesystem::remove(source);
}

} // namespace plumwick
