#pragma once

#include "runtime/graphics/Image.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plumwick {

// An unchanging picture with a size in units. It is decoded when first drawn and then kept only at the
// sizes it is drawn at, each half of the one before, so that a small copy neither shimmers nor wastes memory.
class Picture {
public:
    // Makes the pixels for a level: level 0 has the full density, each further level half of it.
    using Source = std::function<Image(int level)>;

    // One unit a pixel.
    explicit Picture(Image image);
    Picture(const Rect& bounds, double density, Source source);

    // From the bytes of a PNG or JPEG file. Throws std::runtime_error when they are none.
    static std::shared_ptr<const Picture> decode(std::string_view bytes);

    // The same for a file from outside, which is also refused when decoding it would hold up a frame.
    static std::shared_ptr<const Picture> decodeSmall(std::string_view bytes);

    const Rect& bounds() const { return m_bounds; }

    // The smallest copy that still has about `density` pixels a unit.
    const Image& imageFor(double density) const;

private:
    Image makeLevel(int level) const;

    Rect m_bounds;
    double m_density = 1;
    Source m_source;
    mutable std::vector<std::unique_ptr<Image>> m_levels;
};

} // namespace plumwick
