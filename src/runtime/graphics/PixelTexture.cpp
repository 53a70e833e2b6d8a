#include "runtime/graphics/PixelTexture.h"

#include <memory>

namespace plumwick {

PixelTexture::PixelTexture(const Image& image)
    : width(image.width()), height(image.height()), texels(image.pixels().size())
{
    for (std::size_t i = 0; i < texels.size(); ++i) {
        const Pixel& pixel = image.pixels()[i];
        texels[i] = std::uint32_t{pixel[3]} << 24 | std::uint32_t{pixel[0]} << 16 |
                    std::uint32_t{pixel[1]} << 8 | pixel[2];
        opaque = opaque && pixel[3] == 255;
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
