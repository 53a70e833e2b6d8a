#pragma once

#include "runtime/platform/ImageCodec.h"

namespace plumwick {

// PNG and JPEG through SDL_image.
class SdlImageCodec : public ImageCodec {
public:
    Image decodeUpTo(std::uint64_t maxPixels, std::string_view bytes) override;
    std::string encodePng(const Image& image) override;
};

} // namespace plumwick
