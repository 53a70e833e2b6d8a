#pragma once

#include "runtime/graphics/Image.h"

#include <string>
#include <string_view>

namespace plumwick {

// Picture files to pixels and back. Both throw std::runtime_error. Several threads may decode at once.
class ImageCodec {
public:
    static constexpr std::uint64_t MAX_PIXELS = std::uint64_t{1} << 24;

    virtual ~ImageCodec() = default;

    // PNG or JPEG. A picture of more pixels than allowed is refused unread.
    Image decode(std::string_view bytes) { return decodeUpTo(MAX_PIXELS, bytes); }
    virtual Image decodeUpTo(std::uint64_t maxPixels, std::string_view bytes) = 0;
    virtual std::string encodePng(const Image& image) = 0;
};

} // namespace plumwick
