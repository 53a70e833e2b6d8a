/*
 * Turns drawings into image files in a cache, in two steps: `order` names the file for a drawing
 * and notes it if missing, and `bake` then makes the noted files in parallel. A path from `order`
 * can thus lead to nothing until `bake` has returned. `fastestForm` looks at the disk, so its
 * answer counts only after that.
 */
#include "pack/Oven.h"

#include "runtime/core/Parallel.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

namespace plumwick {
namespace {

constexpr int BACKGROUND_PIXELS = 500'000;

Path jpegBeside(Path file)
{
    return file.replace_extension(".jpg");
}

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
    // The width in pixels is part of the name, so one drawing can lie in the cache at several
    // sizes: 100.5 units wide at density 2 gives 201.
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
    forEachInParallel(orders.size(), [&](std::size_t i) { bakeOne(orders[i].first, orders[i].second); });
}

Path Oven::fastestForm(const Path& baked)
{
    return std::filesystem::exists(jpegBeside(baked)) ? jpegBeside(baked) : baked;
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
    if (order.size.width * order.size.height >= BACKGROUND_PIXELS) {
        if (const Image image = m_codec.decode(readFile(unfinished)); image.isOpaque()) {
            updateFile(source, m_codec.encodeJpeg(image));
            // The JPEG takes its place before the PNG does. `order` looks for the PNG alone, so
            // once that exists the choice about a JPEG has been made.
            std::filesystem::rename(source, jpegBeside(file));
        }
    }
    std::filesystem::rename(unfinished, file);
    // Already gone if it became the JPEG; removing a missing file is no error.
    std::filesystem::remove(source);
}

} // namespace plumwick
