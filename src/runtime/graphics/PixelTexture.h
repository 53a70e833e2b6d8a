#pragma once

#include "runtime/graphics/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plumwick {

// An image's pixels as a `PixelPainter` reads them: rows of 0xAARRGGBB, premultiplied, as the targets are. It
// stays when the image drops its own pixels. The last column and row come again after the others, so that a
// smooth sample may always take the pixel after the one it starts from.
struct PixelTexture : Image::Texture {
    explicit PixelTexture(const Image& image);

    // The painter's copy of the image, made if it has none yet. Nothing for an image without pixels whose
    // copy is gone.
    static const PixelTexture* of(const Image& image);

    const std::uint32_t* row(int y) const { return texels.data() + static_cast<std::size_t>(y) * stride; }

    // Where a row shows anything: from its first pixel that is not wholly transparent to after its last.
    struct Shown {
        int first = 0;
        int end = 0;
    };

    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint32_t> texels;
    // Of each row.
    std::vector<Shown> shown;
    bool opaque = true;
    // Lives as long as the texture, for what is kept of it elsewhere, such as stretched copies.
    std::shared_ptr<const bool> alive = std::make_shared<bool>(true);
};

} // namespace plumwick
