#include "host/sdl/SdlPainter.h"

#include "host/sdl/Sdl.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace plumwick {
namespace {

constexpr std::array<int, 6> QUAD_TRIANGLES{0, 1, 2, 2, 1, 3};
constexpr double PIXEL_TOLERANCE = 1e-3;

bool isSoftware(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_BlendMode premultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color colourOf(const Brush& brush, bool premultiplied)
{
    const auto channel = [&](int index) {
        return static_cast<Uint8>(
            std::lround(channelOf(brush.tint, index) * (premultiplied ? brush.alpha : 1)));
    };
    return {channel(0), channel(1), channel(2), static_cast<Uint8>(std::lround(255 * brush.alpha))};
}

SDL_Rect toPixels(const Rect& rect)
{
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.right()) - whole(rect.x),
            whole(rect.bottom()) - whole(rect.y)};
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

// For the software renderer, which takes a quad turned by a right angle for one that is not turned at all.
// A slant is lost.
void copyTurned(SDL_Renderer* renderer, SDL_Texture* handle, const Rect& source, const Rect& area,
                const Matrix& transform)
{
    const double scaleX = std::hypot(transform.a, transform.b);
    const double scaleY = (transform.a * transform.d - transform.b * transform.c) / scaleX;
    const Point middle = transform.map(area.centre());
    const SDL_Rect from = toPixels(source);
    const SDL_Rect to =
        toPixels(Rect{middle.x, middle.y}.grown(area.width * scaleX / 2, area.height * std::abs(scaleY) / 2));
    const double degrees = std::atan2(transform.b, transform.a) * 180 / std::numbers::pi;
    SDL_RenderCopyEx(renderer, handle, &from, &to, degrees, nullptr,
                     scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

} // namespace

struct SdlPainter::Texture : Image::Texture {
    SdlPointer<SDL_Texture, SDL_DestroyTexture> handle;
    // Nothing until its scale mode has been set.
    std::optional<bool> smooth;
};

SdlPainter::SdlPainter(SDL_Renderer& renderer) : m_renderer(&renderer), m_isSoftware(isSoftware(renderer)) {}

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

void SdlPainter::clear(Colour colour)
{
    m_clip = {};
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, channelOf(colour, 0), channelOf(colour, 1), channelOf(colour, 2), 255);
    SDL_RenderClear(m_renderer);
}

SdlPainter::Texture& SdlPainter::textureOf(const Image& image)
{
    if (!image.texture()) {
        auto texture = std::make_unique<Texture>();
        if (m_isSoftware) {
            texture->handle.reset(SDL_CreateTextureFromSurface(m_renderer, toSurface(image).get()));
        } else {
            texture->handle.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                                    SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
            SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels().data(), image.width() * 4);
        }
        image.texture() = std::move(texture);
    }
    return static_cast<Texture&>(*image.texture());
}

void SdlPainter::setSmoothing(Texture& texture, bool smooth)
{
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
    if (brush.transform.map(area).intersected(brush.clip).grown(-PIXEL_TOLERANCE, -PIXEL_TOLERANCE).empty()) {
        return false;
    }
    if (brush.clip != m_clip) {
        m_clip = brush.clip;
        const SDL_Rect clip = toPixels(m_clip);
        SDL_RenderSetClipRect(m_renderer, &clip);
    }
    const SDL_Rect pixels = toPixels(m_clip);
    return SDL_RectEmpty(&pixels) == SDL_FALSE;
}

void SdlPainter::drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush)
{
    if (image.empty() || !clipTo(area, brush)) {
        return;
    }
    Texture& texture = textureOf(image);
    setSmoothing(texture, brush.smooth);
    SDL_Texture* handle = texture.handle.get();
    if (handle == nullptr) {
        return;
    }
    const SDL_Color colour = colourOf(brush, !m_isSoftware);
    const SDL_BlendMode blending = m_isSoftware ? SDL_BLENDMODE_BLEND : premultipliedBlending();
    const bool isSolid =
        colour.a == 255 && image.solidCore().intersected(source).area() >= source.area() - PIXEL_TOLERANCE;
    SDL_SetTextureBlendMode(handle, isSolid ? SDL_BLENDMODE_NONE : blending);
    if (m_isSoftware && brush.transform.inverted()) {
        SDL_SetTextureColorMod(handle, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(handle, colour.a);
        copyTurned(m_renderer, handle, source, area, brush.transform);
        return;
    }
    const Rect part = Matrix::scaling(1.0 / image.width(), 1.0 / image.height()).map(source);
    drawQuad(m_renderer, handle, part.intersected({0, 0, 1, 1}), area, brush.transform, colour);
}

void SdlPainter::fill(const Rect& area, const Brush& brush)
{
    if (clipTo(area, brush)) {
        const SDL_Color colour = colourOf(brush, false);
        SDL_SetRenderDrawBlendMode(m_renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        drawQuad(m_renderer, nullptr, {}, area, brush.transform, colour);
    }
}

} // namespace plumwick
