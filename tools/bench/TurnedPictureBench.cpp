// Turned pictures painted on the processor, as the title's swaying letters, the waving cat and the flags are:
// drawn art with wide transparent margins, and opaque pictures.
#include "runtime/graphics/Image.h"
#include "runtime/graphics/PixelPainter.h"
#include "runtime/graphics/PixelRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace plumwick {
namespace {

constexpr int TARGET_WIDTH = 1536;
constexpr int TARGET_HEIGHT = 1024;

// A thick ring with soft edges, transparent around it and in its middle, in shades that change across it.
Image letter(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - width / 2.0) / (width / 2.0);
            const double dy = (y + 0.5 - height / 2.0) / (height / 2.0);
            const double distance = std::hypot(dx, dy);
            const double shown = std::clamp(12 * (0.32 - std::abs(distance - 0.6)), 0.0, 1.0);
            const auto alpha = static_cast<int>(std::lround(shown * 255));
            const auto channel = [&](int value) { return static_cast<std::uint8_t>(value * alpha / 255); };
            image.at(x, y) = {channel(200 + y % 56), channel(120), channel(x % 256),
                              static_cast<std::uint8_t>(alpha)};
        }
    }
    return image;
}

// Opaque stripes.
Image flag(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool light = y / 16 % 2 == 0;
            image.at(x, y) = {static_cast<std::uint8_t>(light ? 240 : 30), static_cast<std::uint8_t>(x % 256),
                              80, 255};
        }
    }
    return image;
}

struct Target {
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(static_cast<std::size_t>(TARGET_WIDTH) * TARGET_HEIGHT, 0xFF336699U);
    PixelBuffer buffer() { return {pixels.data(), TARGET_WIDTH, TARGET_HEIGHT, TARGET_WIDTH}; }
};

// Each picture drawn `copies` times across the target, each turned a little, through `brush`'s alpha and
// tint; with `band` above nought, cut into bands of that many rows, as the changes of a frame and the bands
// of the painting cut them.
void paintTurned(benchmark::State& state, const Image& image, int copies, double scale, const Brush& look,
                 int band = 0)
{
    pixelRows::setWidth(static_cast<pixelRows::Width>(state.range(0)));
    Target target;
    PixelPainter painter(1);
    painter.prepare(image);
    const int rows = band > 0 ? band : TARGET_HEIGHT;
    for (auto _ : state) {
        painter.setTarget(target.buffer());
        for (int top = 0; top < TARGET_HEIGHT; top += rows) {
            const Rect clip{0, static_cast<double>(top), TARGET_WIDTH, static_cast<double>(rows)};
            for (int i = 0; i < copies; ++i) {
                const int column = i % 6;
                const int row = i / 6;
                const Pose pose{.x = 150.0 + column * 240,
                                .y = 200.0 + row * 330,
                                .scaleX = scale,
                                .scaleY = scale,
                                .rotation = -4.0 + 1.7 * i};
                Brush brush = look;
                brush.transform =
                    pose.matrix() * Matrix::translation(-image.width() / 2.0, -image.height() / 2.0);
                brush.clip = clip;
                painter.drawImage(image, image.rect(), image.rect(), brush);
            }
        }
        painter.finish();
        benchmark::DoNotOptimize(target.pixels.data());
    }
    pixelRows::setWidth(pixelRows::widest());
}

void turnedLetters(benchmark::State& state)
{
    paintTurned(state, letter(260, 332), 12, 0.95, {});
}

void turnedLettersFaded(benchmark::State& state)
{
    paintTurned(state, letter(260, 332), 12, 0.95, {.alpha = 0.7, .tint = 0xFFC080});
}

void turnedLettersInBands(benchmark::State& state)
{
    paintTurned(state, letter(260, 332), 12, 0.95, {}, 15);
}

void turnedFlags(benchmark::State& state)
{
    paintTurned(state, flag(160, 110), 18, 1.3, {});
}

// At each width of the processor's vectors: one pixel at a time, two, four.
BENCHMARK(turnedLetters)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedLettersFaded)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedLettersInBands)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedFlags)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plumwick
