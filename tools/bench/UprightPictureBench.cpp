// Upright pictures and fills painted on the processor, as a background and what lies over it are under
// something that moves: stretched anew, from the painter's stretched copies, and translucent fills.
#include "runtime/graphics/Image.h"
#include "runtime/graphics/PixelPainter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace plumwick {
namespace {

constexpr int TARGET_WIDTH = 1536;
constexpr int TARGET_HEIGHT = 1024;
const Rect WHOLE{0, 0, TARGET_WIDTH, TARGET_HEIGHT};

// Soft stripes, every other one half seen through.
Image backdrop(int width, int height, bool opaque)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = opaque || (x / 24) % 2 == 0 ? 255 : 128;
            const auto channel = [&](int value) {
                return static_cast<std::uint8_t>(value % 256 * alpha / 255);
            };
            image.at(x, y) = {channel(x / 3 + y), channel(180), channel(y / 2),
                              static_cast<std::uint8_t>(alpha)};
        }
    }
    return image;
}

struct Target {
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(static_cast<std::size_t>(TARGET_WIDTH) * TARGET_HEIGHT, 0xFF336699U);
    PixelBuffer buffer() { return {pixels.data(), TARGET_WIDTH, TARGET_HEIGHT, TARGET_WIDTH}; }
};

// The picture stretched over the whole target in every frame; a new painter each frame keeps no copies.
void paintStretched(benchmark::State& state, bool opaque, bool keeps)
{
    const Image image = backdrop(1000, 700, opaque);
    Target target;
    PixelPainter kept(1);
    for (auto _ : state) {
        PixelPainter fresh(1);
        PixelPainter& painter = keeps ? kept : fresh;
        painter.setTarget(target.buffer());
        painter.drawImage(image, image.rect(), image.rect(),
                          {.transform = Matrix::scaling(1.536, 1024.0 / 700), .clip = WHOLE});
        painter.finish();
        benchmark::DoNotOptimize(target.pixels.data());
    }
}

void stretchedOpaque(benchmark::State& state)
{
    paintStretched(state, true, false);
}

void stretchedOpaqueFromCopy(benchmark::State& state)
{
    paintStretched(state, true, true);
}

void stretchedTranslucent(benchmark::State& state)
{
    paintStretched(state, false, false);
}

void stretchedTranslucentFromCopy(benchmark::State& state)
{
    paintStretched(state, false, true);
}

void translucentFill(benchmark::State& state)
{
    Target target;
    PixelPainter painter(1);
    for (auto _ : state) {
        painter.setTarget(target.buffer());
        painter.fill(WHOLE, {.clip = WHOLE, .alpha = 0.6, .tint = 0x201030});
        painter.finish();
        benchmark::DoNotOptimize(target.pixels.data());
    }
}

BENCHMARK(stretchedOpaque)->Unit(benchmark::kMicrosecond);
BENCHMARK(stretchedOpaqueFromCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(stretchedTranslucent)->Unit(benchmark::kMicrosecond);
BENCHMARK(stretchedTranslucentFromCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(translucentFill)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plumwick
