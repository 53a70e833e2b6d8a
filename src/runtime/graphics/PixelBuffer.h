#pragma once

#include <cstddef>
#include <cstdint>

namespace plumwick {

// Rows of 32-bit pixels that someone else owns, each 0xAARRGGBB in the machine's own byte order, the colours
// already multiplied by the alpha. Where the alpha byte means nothing, as in a window's pixels, it is kept
// all the same.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // From one row to the next, in pixels.
    std::ptrdiff_t stride = 0;

    std::uint32_t* row(int y) const { return pixels + y * stride; }
    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

} // namespace plumwick
