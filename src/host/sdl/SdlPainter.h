#pragma once

#include "runtime/graphics/Painter.h"

#include <memory>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace plumwick {

// Paints with an accelerated SDL renderer: through OpenGL, on a graphics card or on the processor. Images
// that it has painted hold textures of that renderer, and must go before the renderer does.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer& renderer);

    // Paints one of every kind of thing. Drivers compile a program for each when they first meet it, and that
    // is better done at the start than in the middle of play.
    void warmUp();

    // What it paints into when it paints into no canvas: the window, or this texture.
    void setBaseTarget(SDL_Texture* texture);
    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override;
    void fill(const Rect& area, const Brush& brush) override;
    // Makes the texture.
    void prepare(const Image& image) override;

    // Target textures.
    std::unique_ptr<Canvas> makeCanvas(const Rect& area) override;
    void paintInto(Canvas& canvas, const Damage& region, const std::function<void(Painter&)>& paint) override;
    void drawCanvas(const Canvas& canvas, const Rect& area, const Brush& brush) override;

private:
    struct Texture;
    struct TargetTexture;

    Texture& textureOf(const Image& image);
    void setSmoothing(Texture& texture, bool smooth);
    void retarget(SDL_Texture* texture);
    // From the target's coordinates to those of the texture painted into.
    Brush onTexture(const Brush& brush) const;
    // False when nothing of the area would show.
    bool clipTo(const Rect& area, const Brush& brush);
    void paintImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush);

    SDL_Renderer* m_renderer;
    // Nothing while SDL's clip is unknown.
    std::optional<Rect> m_clip;
    // The canvas painted into, if any.
    const TargetTexture* m_canvas = nullptr;
    SDL_Texture* m_baseTarget = nullptr;
};

} // namespace plumwick
