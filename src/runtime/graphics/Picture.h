#pragma once

#include "runtime/core/ClassWide.h"
#include "runtime/graphics/Image.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plumwick {

class Painter;

// An unchanging picture with a size in units. It is decoded when first drawn and then kept only at the
// sizes it is drawn at, each half of the one before, so that a small copy neither shimmers nor wastes memory.
//
// Time is counted in rounds, which the game ends as it changes screens. Each copy remembers the round in
// which it was last drawn, so that the sizes that nothing shows any more can be given up.
class Picture {
public:
    // Makes pixels: it touches nothing that the game's thread uses, so any thread may call it.
    using Making = std::function<Image()>;
    // Reads, on the game's thread, what the pixels at the full density (level 0) or at half of it (level 1)
    // are made from, and answers how to make them.
    using Source = std::function<Making(int level)>;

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
    bool hasImageFor(double density) const;
    // As `imageFor`, for drawing. A large copy that the painter holds as a texture gives up its own pixels.
    const Image& imageFor(double density, const Painter& painter) const;

    // `imageFor` in two steps, so that the copy can be made on another thread: how to make it, with its
    // solid core, and then keeping it, unless a copy was made meanwhile, as drawn in this round. A picture
    // without a source makes a smaller copy at once.
    Making makingFor(double density) const;
    void keep(double density, Image image) const;

    // Frees the pixels and textures of the copies last drawn before that round, or never drawn, which
    // drawing makes again. The copy at the full size of a picture without a source is all it has, and stays.
    void forgetCopiesDrawnBefore(int round) const;

    static int round() { return m_round; }
    static void beginRound() { *m_round += 1; }

    // Which copy serves that density: 0 the full one, and each next one half of the one before.
    int levelFor(double density) const;

private:
    const Image& withPixels(int level) const;
    void install(int level, Image made) const;
    bool canRemake(int level) const { return m_source || level > 0; }

    Rect m_bounds;
    double m_density = 1;
    Source m_source;
    mutable std::vector<std::unique_ptr<Image>> m_levels;
    mutable std::vector<int> m_drawnIn;

    static inline ClassWide<int> m_round;
};

} // namespace plumwick
