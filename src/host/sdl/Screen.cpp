#include "host/sdl/Screen.h"

#include "runtime/core/Report.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

constexpr Colour BAR_COLOUR = 0x2A1226;
// Leaves room for the title bar.
constexpr double SHARE_OF_DISPLAY = 0.94;
constexpr int SMALLEST_WINDOW = 200;

PixelSize fittedToDisplay(PixelSize size)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    if (size.width <= usable.w && size.height <= usable.h * SHARE_OF_DISPLAY) {
        return size;
    }
    const double scale = std::min(1.0 * usable.w / size.width, usable.h * SHARE_OF_DISPLAY / size.height);
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

} // namespace

Screen::Video::Video(Kind kind)
{
    if (kind == Kind::OFFSCREEN) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throwSdlError("cannot reach a display");
    }
    // SDL's last resort, which it takes without a word.
    if (kind == Kind::WINDOW && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        reportProblem("there is no display, so the game runs unseen");
    }
}

Screen::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen::Screen(PixelSize stageSize, Kind kind) : m_stageSize(stageSize), m_video(kind)
{
    const bool inWindow = kind == Kind::WINDOW;
    const PixelSize size = inWindow ? fittedToDisplay(stageSize) : stageSize;
    // Hidden at first: SDL may replace the window to suit the renderer, and would lose any size given
    // meanwhile.
    const Uint32 flags = inWindow ? SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    m_window.reset(SDL_CreateWindow("Plumwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, flags));
    if (!m_window) {
        throwSdlError("cannot open a window");
    }
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!m_renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_renderer) {
        throwSdlError("cannot draw");
    }
    if (inWindow) {
        SDL_SetWindowMinimumSize(m_window.get(), SMALLEST_WINDOW, SMALLEST_WINDOW);
        SDL_ShowWindow(m_window.get());
    }
    m_painter = std::make_unique<SdlPainter>(*m_renderer);
    m_painter->warmUp();
}

void Screen::setIcon(const Image& icon)
{
    SDL_SetWindowIcon(m_window.get(), toSurface(icon).get());
}

PixelSize Screen::outputSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(m_renderer.get(), &size.width, &size.height);
    return size;
}

Matrix Screen::view() const
{
    const PixelSize output = outputSize();
    const double scale =
        std::min(1.0 * output.width / m_stageSize.width, 1.0 * output.height / m_stageSize.height);
    return Matrix::translation(std::round((output.width - m_stageSize.width * scale) / 2),
                               std::round((output.height - m_stageSize.height * scale) / 2)) *
           Matrix::scaling(scale, scale);
}

Point Screen::toStage(Point inWindow) const
{
    int windowWidth = 1;
    SDL_GetWindowSize(m_window.get(), &windowWidth, nullptr);
    const double pixelsAPoint = 1.0 * outputSize().width / std::max(windowWidth, 1);
    return view().inverted().value_or(Matrix{}).map(
        Point{inWindow.x * pixelsAPoint, inWindow.y * pixelsAPoint});
}

void Screen::draw(Stage& stage)
{
    m_painter->clear(BAR_COLOUR);
    if (m_painter->joinsPiecesSeamlessly()) {
        stage.render(m_drawList, view());
        m_drawList.flush(*m_painter);
    } else {
        stage.render(*m_painter, view());
    }
}

void Screen::drawAlone(const Image& image)
{
    m_painter->clear(BAR_COLOUR);
    m_painter->drawImage(image, image.rect(), image.rect(), {.clip = image.rect()});
}

void Screen::present()
{
    SDL_RenderPresent(m_renderer.get());
}

void Screen::finish()
{
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel{};
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
}

Image Screen::readPixels()
{
    const PixelSize size = outputSize();
    Image image(size.width, size.height);
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                             size.width * 4) != 0) {
        throwSdlError("cannot read the screen");
    }
    for (Pixel& pixel : image.pixels()) {
        pixel[3] = 255;
    }
    return image;
}

} // namespace plumwick
