#pragma once

#include "runtime/graphics/Painter.h"

#include <memory>

struct SDL_Renderer;

namespace plumwick {

// Paints with an SDL renderer, on the graphics card or without one. Images that it has painted hold
// textures of that renderer, and must go before the renderer does.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer& renderer);

    // The software renderer cannot start a picture between two of its pixels, so pieces would show seams.
    bool joinsPiecesSeamlessly() const { return !m_isSoftware; }

    // Paints one of every kind of thing. Drivers compile a program for each when they first meet it, and that
    // is better done at the start than in the middle of play.
    void warmUp();

    void clear(Colour colour);
    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override;
    void fill(const Rect& area, const Brush& brush) override;
    // Makes the texture.
    void prepare(const Image& image) override;

private:
    struct Texture;

    Texture& textureOf(const Image& image);
    void setSmoothing(Texture& texture, bool smooth);
    // False when nothing of the area would show.
    bool clipTo(const Rect& area, const Brush& brush);

    SDL_Renderer* m_renderer;
    // The software renderer knows neither premultiplied alpha nor smooth triangles.
    bool m_isSoftware;
    Rect m_clip;
};

} // namespace plumwick
