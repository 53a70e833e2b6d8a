#pragma once

#include "runtime/graphics/Image.h"

#include <string>
#include <string_view>

namespace plumwick {

// Picture files to pixels and back. Both throw std::runtime_error.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    // PNG or JPEG.
    virtual Image decode(std::string_view bytes) = 0;
    virtual std::string encodePng(const Image& image) = 0;
};

} // namespace plumwick
