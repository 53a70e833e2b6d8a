#include "support/SamePicture.h"

#include "runtime/Application.h"
#include "runtime/platform/FileSystem.h"
#include "runtime/platform/ImageCodec.h"
#include "runtime/platform/Platform.h"
#include "support/AppTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace plumwick {
namespace {

// Blending in another order rounds differently, by a step or two of a channel.
constexpr int ROUNDING = 6;
// A picture cut into pieces, where something opaque covers the rest of it, may differ at a seam by a pixel
// or two. Whatever the painting misses is larger: the edge of a moving object is a line.
constexpr int STRAY_PIXELS = 24;

struct Difference {
    Rect area;
    int largest = 0;
    int pixels = 0;
    Point worst;
};

Difference differenceOf(const Image& painted, const Image& whole)
{
    Difference difference;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            int largest = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                largest = std::max(largest, std::abs(painted.at(x, y)[c] - whole.at(x, y)[c]));
            }
            if (largest > ROUNDING) {
                difference.area = difference.area.united({1.0 * x, 1.0 * y, 1, 1});
                difference.worst = largest > difference.largest ? Point{1.0 * x, 1.0 * y} : difference.worst;
                difference.largest = std::max(difference.largest, largest);
                ++difference.pixels;
            }
        }
    }
    return difference;
}

void keep(HeadlessGame& game, const Image& image, const std::string& name)
{
    if (const char* folder = std::getenv("PLUMWICK_SHOTS")) {
        const std::string bytes = game.application().platform().images.encodePng(image);
        game.application().platform().fileSystem.write(std::filesystem::path(folder) / (name + ".png"),
                                                       bytes);
    }
}

} // namespace

void SamePicture::check(const std::string& moment)
{
    // In this order, text that is stretched while its size changes is sharp in both.
    const Image whole = m_game.screenshot();
    m_game.paint();
    const Image painted = m_game.shownScreen();
    ++m_comparisons;
    const Difference difference = differenceOf(painted, whole);
    if (difference.pixels <= STRAY_PIXELS || !m_firstDifference.empty()) {
        return;
    }
    const Rect& area = difference.area;
    const auto at = [&](const Image& image) {
        const Pixel& pixel =
            image.at(static_cast<int>(difference.worst.x), static_cast<int>(difference.worst.y));
        return fmt::format("{}", fmt::join(pixel, " "));
    };
    m_firstDifference = fmt::format("{} at frame {}: {} pixels differ by up to {} ({} painted, {} drawn "
                                    "whole at {}, {}), within [{}, {}, "
                                    "{}, {}]",
                                    moment, m_game.frameCount(), difference.pixels, difference.largest,
                                    at(painted), at(whole), difference.worst.x, difference.worst.y, area.x,
                                    area.y, area.width, area.height);
    keep(m_game, painted, "difference-painted");
    keep(m_game, whole, "difference-whole");
}

} // namespace plumwick
