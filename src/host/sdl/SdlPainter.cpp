/*
 * Paints images, filled areas and canvases through an SDL renderer, each as a quad of two
 * triangles. A drawing is first shifted onto the canvas being painted, if there is one, then
 * clipped, and then sent with a colour and blend mode that suit its source. Image textures and
 * canvases hold colours already multiplied by alpha, while plain fills use straight colours. The
 * painter remembers the clip it set last, so a change of render target has to go through
 * `retarget`, which forgets it.
 */
#include "host/sdl/SdlPainter.h"

#include "host/sdl/Sdl.h"
#include "runtime/graphics/Damage.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace plumwick {
namespace {

// Corners run top left, top right, bottom left, bottom right; the two triangles share the diagonal
// from 1 to 2.
constexpr std::array<int, 6> QUAD_TRIANGLES{0, 1, 2, 2, 1, 3};
constexpr double PIXEL_TOLERANCE = 1e-3;

SDL_BlendMode premultipliedBlending()
{
    // The source is added as it is, since its colours already carry their alpha, and the target
    // keeps the share that the source leaves uncovered.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// For textures the tint is scaled by alpha as well; for fills SDL's own blending does that. A
// channel of 200 at alpha 0.5 gives 100 for a texture and 200 for a fill, both with alpha 128.
SDL_Color colourOf(const Brush& brush, bool premultiplied)
{
    const auto channel = [&](int index) {
        return static_cast<Uint8>(
            std::lround(channelOf(brush.tint, index) * (premultiplied ? brush.alpha : 1)));
    };
    return {channel(0), channel(1), channel(2), static_cast<Uint8>(std::lround(255 * brush.alpha))};
}

// The pixels whose centres lie inside, as those that the card fills for an area: a drawing that a clip cuts
// where it meets another at a half pixel still covers its side of the seam.
SDL_Rect toPixels(const Rect& rect)
{
    const int left = firstPixelFrom(rect.x);
    const int top = firstPixelFrom(rect.y);
    // The size comes from the rounded far edges rather than from a rounded width, so two areas
    // that share an edge neither overlap nor leave a gap.
    return {left, top, firstPixelFrom(rect.right()) - left, firstPixelFrom(rect.bottom()) - top};
}

// `texture` is the part of the texture to show, from 0 to 1.
void drawQuad(SDL_Renderer* renderer, SDL_Texture* handle, const Rect& texture, const Rect& area,
              const Matrix& transform, SDL_Color colour)
{
    std::array<SDL_Vertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const bool right = i % 2 == 1;
        const bool bottom = i >= 2;
        const Point corner =
            transform.map(Point{right ? area.right() : area.x, bottom ? area.bottom() : area.y});
        corners[i] = {{static_cast<float>(corner.x), static_cast<float>(corner.y)},
                      colour,
                      {static_cast<float>(right ? texture.right() : texture.x),
                       static_cast<float>(bottom ? texture.bottom() : texture.y)}};
    }
    SDL_RenderGeometry(renderer, handle, corners.data(), corners.size(), QUAD_TRIANGLES.data(),
                       QUAD_TRIANGLES.size());
}

} // namespace

struct SdlPainter::Texture : Image::Texture {
    SdlPointer<SDL_Texture, SDL_DestroyTexture> handle;
    // Nothing until its scale mode has been set.
    std::optional<bool> smooth;
};

struct SdlPainter::TargetTexture : Canvas {
    using Canvas::Canvas;
    SdlPointer<SDL_Texture, SDL_DestroyTexture> handle;
};

SdlPainter::SdlPainter(SDL_Renderer& renderer) : m_renderer(&renderer) {}

// Runs small images and fills through the opaque and the blended path, so that what the driver
// sets up at first use is done before real drawing. It leaves black pixels in the corner of the
// current target, which the next frame has to cover.
void SdlPainter::warmUp()
{
    // Sides that are a power of two are a kind of their own.
    for (const PixelSize size : {PixelSize{2, 2}, PixelSize{2, 3}, PixelSize{3, 2}, PixelSize{3, 3}}) {
        Image image(size.width, size.height);
        image.pixels().assign(image.pixels().size(), {0, 0, 0, 255});
        for (const double alpha : {1.0, 0.5}) {
            const Brush brush{.clip = image.rect(), .alpha = alpha};
            drawImage(image, image.rect(), image.rect(), brush);
            fill(image.rect(), brush);
        }
    }
}

SdlPainter::Texture& SdlPainter::textureOf(const Image& image)
{
    // The texture is made at first use and stays with the image. While it is there, the image's
    // pixels are not sent again. If creation fails, the empty handle is kept too, and `paintImage`
    // passes over it.
    if (!image.texture()) {
        auto texture = std::make_unique<Texture>();
        texture->handle.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                image.width(), image.height()));
        SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels().data(), image.width() * 4);
        image.texture() = std::move(texture);
    }
    return static_cast<Texture&>(*image.texture());
}

void SdlPainter::setSmoothing(Texture& texture, bool smooth)
{
    // An empty optional differs from both values, so the first call always sets the mode.
    if (std::exchange(texture.smooth, smooth) != smooth) {
        SDL_SetTextureScaleMode(texture.handle.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
}

void SdlPainter::prepare(const Image& image)
{
    if (!image.empty()) {
        textureOf(image);
    }
}

bool SdlPainter::clipTo(const Rect& area, const Brush& brush)
{
    // Overlaps thinner than the tolerance come from rounding in the transforms and count as
    // nothing to draw.
    if (brush.transform.map(area).intersected(brush.clip).grown(-PIXEL_TOLERANCE, -PIXEL_TOLERANCE).empty()) {
        return false;
    }
    if (brush.clip != m_clip) {
        m_clip = brush.clip;
        const SDL_Rect clip = toPixels(*m_clip);
        SDL_RenderSetClipRect(m_renderer, &clip);
    }
    const SDL_Rect pixels = toPixels(*m_clip);
    // A clip may be wider than the tolerance and still hold no pixel centre, in which case there
    // is nothing to draw.
    return SDL_RectEmpty(&pixels) == SDL_FALSE;
}

Brush SdlPainter::onTexture(const Brush& brush) const
{
    if (m_canvas == nullptr) {
        return brush;
    }
    // A canvas has its own origin: with its area starting at x = 100, a point at 130 lands at 30
    // on the texture. The shift comes after the brush's transform, as the area is given in
    // transformed coordinates.
    const Matrix shift = Matrix::translation(-m_canvas->area().x, -m_canvas->area().y);
    Brush shifted = brush;
    shifted.transform = shift * brush.transform;
    shifted.clip = shift.map(brush.clip);
    return shifted;
}

void SdlPainter::drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    paintImage(image, source, area, onTexture(brush));
}

void SdlPainter::paintImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    // Clipping is tested first, so an image out of sight does not get a texture here.
    if (image.empty() || !clipTo(area, brush)) {
        return;
    }
    Texture& texture = textureOf(image);
    setSmoothing(texture, brush.smooth);
    SDL_Texture* handle = texture.handle.get();
    if (handle == nullptr) {
        return;
    }
    const SDL_Color colour = colourOf(brush, true);
    // Blending can be left out when the source lies within the solid core and the alpha rounds to
    // 255, which it does from about 0.998 upwards.
    const bool isSolid =
        colour.a == 255 && image.solidCore().intersected(source).area() >= source.area() - PIXEL_TOLERANCE;
    SDL_SetTextureBlendMode(handle, isSolid ? SDL_BLENDMODE_NONE : premultipliedBlending());
    // Texture coordinates run from 0 to 1: a source from 32 to 96 in an image 128 wide becomes
    // 0.25 to 0.75.
    const Rect part = Matrix::scaling(1.0 / image.width(), 1.0 / image.height()).map(source);
    drawQuad(m_renderer, handle, part.intersected({0, 0, 1, 1}), area, brush.transform, colour);
}

void SdlPainter::fill(const Rect& area, const Brush& given)
{
    const Brush brush = onTexture(given);
    if (clipTo(area, brush)) {
        const SDL_Color colour = colourOf(brush, false);
        // Without a texture, the quad takes its blend mode from the renderer, so it has to be set
        // before each fill.
        SDL_SetRenderDrawBlendMode(m_renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        drawQuad(m_renderer, nullptr, {}, area, brush.transform, colour);
    }
}

// Gives null when the texture cannot be made, which the caller has to check before painting into
// it.
std::unique_ptr<Canvas> SdlPainter::makeCanvas(const Rect& area)
{
    auto canvas = std::make_unique<TargetTexture>(area);
    canvas->handle.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(area.width), static_cast<int>(area.height)));
    if (!canvas->handle) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(canvas->handle.get(), premultipliedBlending());
    // Canvas pixels are meant to land one to one on the target, where smoothing could only blur
    // them.
    SDL_SetTextureScaleMode(canvas->handle.get(), SDL_ScaleModeNearest);
    return canvas;
}

void SdlPainter::paintInto(Canvas& canvas, const Damage& region, const std::function<void(Painter&)>& paint)
{
    auto& target = static_cast<TargetTexture&>(canvas);
    // The canvas painted so far is kept for the end, so that `paint` may itself paint into another
    // canvas.
    const TargetTexture* outer = std::exchange(m_canvas, &target);
    retarget(target.handle.get());
    // The region is wiped to transparent before it is repainted. With blending on, a transparent
    // fill would change nothing and the old pixels would show through.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    for (const Rect& rect : region.rects()) {
        // The rectangle travels as a brush's clip to get the same shift onto the canvas as the
        // drawings that follow.
        const SDL_Rect pixels = toPixels(onTexture({.clip = rect}).clip);
        SDL_RenderFillRect(m_renderer, &pixels);
    }
    paint(*this);
    retarget(outer != nullptr ? outer->handle.get() : m_baseTarget);
    m_canvas = outer;
}

// Takes effect at once, so it belongs outside `paintInto`, whose drawings would otherwise go to
// this texture. Null means the renderer's own target.
void SdlPainter::setBaseTarget(SDL_Texture* texture)
{
    m_baseTarget = texture;
    retarget(texture);
}

// SDL brings back the clip that a target had before, which this painter no longer knows.
void SdlPainter::retarget(SDL_Texture* texture)
{
    SDL_SetRenderTarget(m_renderer, texture);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clip.reset();
}

void SdlPainter::drawCanvas(const Canvas& canvas, const Rect& area, const Brush& given)
{
    const auto& source = static_cast<const TargetTexture&>(canvas);
    const Brush brush = onTexture(given);
    const Rect shown = onTexture({.clip = area}).clip;
    if (!clipTo(shown, brush)) {
        return;
    }
    // The part of the canvas that `area` covers, as a share of its size: for a canvas from 100 to
    // 300, an area from 150 to 250 gives 0.25 to 0.75.
    const Rect part = Matrix::scaling(1.0 / canvas.area().width, 1.0 / canvas.area().height)
                          .map(Matrix::translation(-canvas.area().x, -canvas.area().y).map(area));
    drawQuad(m_renderer, source.handle.get(), part, shown, {}, colourOf(brush, true));
}

} // namespace plumwick
