#pragma once

#include "runtime/platform/ImageCodec.h"

namespace plumwick {

// PNG and JPEG through SDL_image.
class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec();
    Image decodeUpTo(std::uint64_t maxPixels, std::string_view bytes) override;
    std::string encodePng(const Image& image) override;
    // For an opaque image, at a quality that hides the loss.
    std::string encodeJpeg(const Image& image);
};

} // namespace plumwick
