#pragma once

#include "runtime/platform/ImageCodec.h"

namespace plumwick {

// PNG and JPEG through SDL_image. A picture whose header claims an absurd size is refused unread.
class SdlImageCodec : public ImageCodec {
public:
    Image decode(std::string_view bytes) override;
    std::string encodePng(const Image& image) override;
};

} // namespace plumwick
