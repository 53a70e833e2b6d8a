#pragma once

#include "runtime/graphics/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plumwick {

// Red, green, blue and alpha, the colours already multiplied by the alpha.
using Pixel = std::array<std::uint8_t, 4>;

// A rectangle of pixels in memory. It must not change once it has been painted, because a painter may keep
// a copy of it in the graphics card.
class Image {
public:
    Image() = default;
    // Fully transparent.
    Image(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect rect() const { return {0, 0, static_cast<double>(m_width), static_cast<double>(m_height)}; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    bool isOpaque() const;
    // A large part that comes out opaque however the image is smoothed; perhaps none.
    const Rect& solidCore() const;

    Pixel& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    std::vector<Pixel>& pixels() { return m_pixels; }
    const std::vector<Pixel>& pixels() const { return m_pixels; }

    // Frees the pixels of an image whose texture is all that is needed. Its size and solid core stay.
    void dropPixels();
    bool hasPixels() const { return !m_pixels.empty(); }

    // Half as wide and high, each pixel the mean of four.
    Image halved() const;

    // A painter's own copy of the pixels, which goes when the image goes.
    struct Texture {
        virtual ~Texture() = default;
    };
    std::unique_ptr<Texture>& texture() const { return m_texture; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
    mutable std::optional<Rect> m_solidCore;
    mutable std::unique_ptr<Texture> m_texture;
};

} // namespace plumwick
