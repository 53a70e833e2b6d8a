#pragma once

#include "host/sdl/Sdl.h"
#include "host/sdl/SdlPainter.h"
#include "runtime/graphics/DrawList.h"

#include <memory>

namespace plumwick {

class Stage;

// An SDL window and its renderer, showing the stage as large as fits, with bars on the sides left over.
// Without a graphics card it falls back to SDL's software renderer.
class Screen {
public:
    enum class Kind { WINDOW, OFFSCREEN };

    // Throws std::runtime_error when there is no display.
    Screen(PixelSize stageSize, Kind kind);

    SDL_Window& window() const { return *m_window; }
    void setIcon(const Image& icon);

    void draw(Stage& stage);
    void drawAlone(const Image& image);
    void present();
    // Waits until all drawing has been carried out.
    void finish();
    Image readPixels();

    // From the window's own coordinates, in which the mouse moves.
    Point toStage(Point inWindow) const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    PixelSize outputSize() const;
    Matrix view() const;

    PixelSize m_stageSize;
    Video m_video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::unique_ptr<SdlPainter> m_painter;
    DrawList m_drawList;
};

} // namespace plumwick
