#pragma once

#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/PixelBuffer.h"
#include "runtime/graphics/PixelRows.h"
#include "runtime/graphics/PixelShade.h"
#include "runtime/graphics/TurnedEdges.h"

#include <cstdint>
#include <optional>

namespace plumwick {

struct Brush;
struct PixelTexture;
struct StretchedCopy;

// One drawing of a frame, worked out once and then painted into any band of the target: the value it gives a
// pixel depends only on where the pixel is, so that a drawing cut into pieces, by a clip or into bands, shows
// no seam.
//
// A pixel is covered when its centre lies in the drawing. An upright picture is sampled at the centre,
// nearest where it is not stretched, so that it lands on whole pixels; a turned one has soft edges, from how
// far the centre lies inside each of them.
class PixelDraw {
public:
    // Whole pixels from `left` and `top` up to, without, `right` and `bottom`.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool empty() const { return left >= right || top >= bottom; }
        double area() const { return empty() ? 0 : 1.0 * (right - left) * (bottom - top); }
        Box intersected(const Box& other) const;
    };

    // Nothing when nothing of it shows in `target`.
    static std::optional<PixelDraw> ofImage(const PixelTexture& texture, const Rect& source, const Rect& area,
                                            const Brush& brush, const Box& target);
    static std::optional<PixelDraw> ofFill(const Rect& area, const Brush& brush, const Box& target);

    // The pixels it may change.
    const Box& bounds() const { return m_bounds; }
    // Roughly how long it takes, in nanoseconds.
    double cost() const;

    void paint(const PixelBuffer& target, const Box& band) const;

    // An upright, stretched picture: its pixels depend only on its texture, where each pixel samples it and
    // whether smoothly, and on the pixels its area covers within the target, its extent.
    bool stretches() const { return m_kind == Kind::STRETCH; }
    const PixelTexture* texture() const { return m_texture; }
    const Matrix& toSource() const { return m_toSource; }
    bool smooth() const { return m_smooth; }
    const Box& extent() const { return m_extent; }
    // Paints a stretched picture from a copy of that mapping, which must live until it is painted, rather
    // than stretching it again.
    void paintFrom(StretchedCopy& copy);

private:
    enum class Kind { FILL, COPY, STRETCH, TURN };

    // A turned drawing's edges along one row: which pixels it touches, and which it covers whole.
    using Span = TurnedEdges::Span;

    // Where the pixel at (x, y) of a turn samples the source along one axis, in 32.32 fixed point:
    // `origin + x * step + y * down`.
    struct Fixed {
        std::int64_t origin = 0;
        std::int64_t step = 0;
        std::int64_t down = 0;

        std::int64_t at(int x, int y) const { return origin + x * step + y * down; }
    };

    PixelDraw(Kind kind, const PixelTexture* texture, const Box& bounds, const Brush& brush);
    bool setTurn(const Rect& source, const Matrix& toSource);

    void copy(const PixelBuffer& target, const Box& box) const;
    void stretch(const PixelBuffer& target, const Box& box) const;
    void copyStretched(const PixelBuffer& target, const Box& box) const;
    // Makes the pieces of the copy's row `y` from `firstPiece` up to `endPiece` that are not made yet, into
    // `pieces`, which holds them from `firstPiece` on.
    void makePieces(StretchedCopy& copy, int y, std::uint32_t* pieces, int firstPiece, int endPiece) const;
    // Stretches `count` pixels of row `y` into `to`, each sampling the texture where `columns` says.
    void stretchRow(std::uint32_t* to, int y, int count, const pixelRows::Tap* columns,
                    const PixelShade& shade, bool replaces) const;
    void fillUpright(const PixelBuffer& target, const Box& box) const;
    void turn(const PixelBuffer& target, const Box& box) const;
    // Worked out exactly, for a turn whose edges have no `TurnedEdges`.
    Span spanOf(int y) const;
    // Of 256.
    std::uint32_t coverageAt(int x, int y) const;
    // Shaded, before the coverage.
    std::uint32_t colourAt(int x, int y) const;

    Kind m_kind;
    // Nothing for a fill.
    const PixelTexture* m_texture;
    Box m_bounds;
    // For a stretch: the pixels of the target its area covers, without the clip.
    Box m_extent;
    // For a stretch painted from a copy.
    StretchedCopy* m_copy = nullptr;
    PixelShade m_shade;
    // For a fill, premultiplied.
    std::uint32_t m_colour = 0;
    bool m_smooth = false;
    bool m_opaque = false;
    // From a pixel of the target to the source, in the texture's pixels or, for a fill, the area's units.
    Matrix m_toSource;
    // For a copy: where the texture's corner lies on the target.
    int m_offsetX = 0;
    int m_offsetY = 0;
    // For a turn: the source's edges, and how far the source moves for a pixel of the target across each.
    Rect m_source;
    double m_acrossU = 1;
    double m_acrossV = 1;
    // For a turn.
    Fixed m_u;
    Fixed m_v;
};

} // namespace plumwick
