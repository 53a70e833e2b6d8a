#pragma once

#include "runtime/graphics/Image.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plumwick {

class Painter;

// An unchanging picture with a size in units. It is decoded when first drawn and then kept only at the
// sizes it is drawn at, each half of the one before, so that a small copy neither shimmers nor wastes memory.
class Picture {
public:
    // Makes the pixels at the full density (level 0) or at half of it (level 1).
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
    bool hasImageFor(double density) const { return m_levels[levelFor(density)] != nullptr; }
    // As `imageFor`, for drawing. A large copy that the painter holds as a texture gives up its own pixels.
    const Image& imageFor(double density, const Painter& painter) const;

private:
    int levelFor(double density) const;
    const Image& withPixels(int level) const;

    Rect m_bounds;
    double m_density = 1;
    Source m_source;
    mutable std::vector<std::unique_ptr<Image>> m_levels;
};

} // namespace plumwick
