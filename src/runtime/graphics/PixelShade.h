#pragma once

#include <cstdint>

namespace plumwick {

// What a drawing's tint and alpha do to each pixel of it: each channel times a factor of 256.
struct PixelShade {
    std::uint32_t red = 256;
    std::uint32_t green = 256;
    std::uint32_t blue = 256;
    std::uint32_t alpha = 256;

    bool isPlain() const { return alpha == 256 && isWhite(); }
    bool isWhite() const { return red == alpha && green == alpha && blue == alpha; }
    // The four factors in the order of the channels in a pixel's 16-bit lanes: blue, green, red, alpha.
    std::uint64_t lanes() const
    {
        return std::uint64_t{alpha} << 48 | std::uint64_t{red} << 32 | std::uint64_t{green} << 16 | blue;
    }
};

} // namespace plumwick
