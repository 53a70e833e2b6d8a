#pragma once

#include "host/sdl/Sdl.h"
#include "host/sdl/SdlPainter.h"
#include "host/sdl/WindowPixels.h"
#include "runtime/Options.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/graphics/PixelPainter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plumwick {

class Stage;

// An SDL window and its renderer, showing the stage as large as fits, with bars on the sides left over.
//
// Only what changed is painted, into pixels that stay from one frame to the next. Through OpenGL they are a
// texture of the window's size, copied whole to the window in each frame. Where OpenGL runs on the processor,
// or there is none, a `PixelPainter` paints into the window's own pixels, and only the changed parts of them
// are sent to the display.
class Screen {
public:
    enum class Kind { WINDOW, OFFSCREEN };

    // Throws std::runtime_error when there is no display.
    Screen(PixelSize stageSize, Kind kind, Options::Renderer renderer = Options::Renderer::AUTOMATIC);

    SDL_Window& window() const { return *m_window; }
    void setIcon(const Image& icon);

    // Everything anew, without the caches.
    void draw(Stage& stage);
    // As the window shows it: only what changed, painted and presented.
    void paint(Stage& stage);
    void drawAlone(const Image& image);
    // Waits until all drawing has been carried out.
    void finish();
    // What the window shows.
    Image readPixels();
    // The stage drawn anew, without the caches, beside the window, which keeps what it shows.
    Image drawnWhole(Stage& stage);

    // From the window's own coordinates, in which the mouse moves.
    Point toStage(Point inWindow) const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    // Through OpenGL, unless it runs on the processor, is missing or is not wanted.
    void openRenderer(Options::Renderer renderer);
    bool paintsOnProcessor() const { return m_renderer == nullptr; }
    Painter& painter();
    PixelSize outputSize() const;
    Rect outputRect() const;
    Matrix view() const;
    void drawInto(Painter& painter, Stage& stage);
    // Returns what it painted.
    Damage paintChanges(Painter& painter, Stage& stage);
    void paintIntoWindow(Stage& stage);
    void paintIntoFrame(Stage& stage);
    void present();
    // A texture for the whole window, painted into; the old one when it still fits.
    SDL_Texture* windowSizedTexture(SdlPointer<SDL_Texture, SDL_DestroyTexture>& texture);
    // Pixels of the window's size beside the window, painted into.
    const PixelBuffer& paintBeside();
    static Image imageOf(const PixelBuffer& pixels);

    PixelSize m_stageSize;
    Kind m_kind;
    Video m_video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    // Through OpenGL.
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::unique_ptr<SdlPainter> m_painter;
    // What the window shows.
    SdlPointer<SDL_Texture, SDL_DestroyTexture> m_frame;
    SdlPointer<SDL_Texture, SDL_DestroyTexture> m_beside;
    // On the processor.
    std::unique_ptr<WindowPixels> m_windowPixels;
    PixelPainter m_pixelPainter;
    // Takes down each frame's drawings before they reach the painter.
    DrawList m_drawList{m_pixelPainter};
    std::vector<std::uint32_t> m_besidePixels;
    PixelBuffer m_besideBuffer;
};

} // namespace plumwick
