/*
 * Packs an image's pixels into rows that can be sampled without edge checks, and notes on the way
 * what lets painting skip work: where each row shows anything, and whether the whole is opaque.
 * `of` does this on first use and leaves the result with the image, which owns it. Later calls
 * return the same copy, even once the image has dropped its pixels.
 */
#include "runtime/graphics/PixelTexture.h"

#include <algorithm>
#include <memory>

namespace plumwick {
namespace {

PixelTexture::Shown shownOf(const std::uint32_t* row, int width)
{
    const std::uint32_t* end = row + width;
    const std::uint32_t* first = std::find_if(row, end, [](std::uint32_t pixel) { return pixel != 0; });
    if (first == end) {
        return {};
    }
    // Searches back only as far as the pixel after `first`. If nothing shows there, `last.base()`
    // is `first + 1`: the row 0, 0, 7, 0 gives 2 to 3.
    const auto last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first + 1),
                                   [](std::uint32_t pixel) { return pixel != 0; });
    return {static_cast<int>(first - row), static_cast<int>(last.base() - row)};
}

} // namespace

// The sizes build on members set before them, so the order of declaration matters: 3 by 2 pixels
// give a stride of 4 and 12 texels.
PixelTexture::PixelTexture(const Image& image)
    : width(image.width()),
      height(image.height()),
      stride(width + 1),
      texels(static_cast<std::size_t>(stride) * (height + 1)),
      shown(static_cast<std::size_t>(height))
{
    std::uint8_t alphas = 255;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* to = texels.data() + static_cast<std::size_t>(y) * stride;
        const Pixel* from = &image.at(0, y);
        for (int x = 0; x < width; ++x) {
            const Pixel& pixel = from[x];
            to[x] = std::uint32_t{pixel[3]} << 24 | std::uint32_t{pixel[0]} << 16 |
                    std::uint32_t{pixel[1]} << 8 | pixel[2];
            // Stays 255 only while each alpha is 255, since any lower one clears a bit for good.
            alphas &= pixel[3];
        }
        to[width] = width > 0 ? to[width - 1] : 0;
        shown[static_cast<std::size_t>(y)] = shownOf(to, width);
    }
    opaque = alphas == 255;
    // Copies the repeated column too, so it must follow the loop.
    if (height > 0) {
        std::copy_n(row(height - 1), stride, texels.data() + static_cast<std::size_t>(height) * stride);
    }
}

const PixelTexture* PixelTexture::of(const Image& image)
{
    std::unique_ptr<Image::Texture>& texture = image.texture();
    // Another painter's, as when one process opens screens of both kinds one after the other.
    if (texture && dynamic_cast<const PixelTexture*>(texture.get()) == nullptr) {
        if (!image.hasPixels()) {
            return nullptr;
        }
        texture.reset();
    }
    if (!texture) {
        if (!image.hasPixels()) {
            return nullptr;
        }
        texture = std::make_unique<PixelTexture>(image);
    }
    return static_cast<const PixelTexture*>(texture.get());
}

} // namespace plumwick
