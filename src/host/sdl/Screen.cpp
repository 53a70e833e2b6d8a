#include "host/sdl/Screen.h"

#include "runtime/core/Report.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/graphics/RegionPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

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

// Mesa's rasterisers on the processor, which spread every frame over all cores.
bool drawsOnProcessor(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return true;
    }
    constexpr unsigned GL_RENDERER = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view text = reinterpret_cast<const char*>(name);
    return text.find("llvmpipe") != std::string_view::npos ||
           text.find("softpipe") != std::string_view::npos ||
           text.find("Software Rasterizer") != std::string_view::npos;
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

Screen::Screen(PixelSize stageSize, Kind kind, Options::Renderer renderer)
    : m_stageSize(stageSize), m_kind(kind), m_video(kind)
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
    openRenderer(renderer);
    if (inWindow) {
        SDL_SetWindowMinimumSize(m_window.get(), SMALLEST_WINDOW, SMALLEST_WINDOW);
        SDL_ShowWindow(m_window.get());
    }
    m_painter = std::make_unique<SdlPainter>(*m_renderer);
    m_painter->warmUp();
}

void Screen::openRenderer(Options::Renderer renderer)
{
    using Renderer = Options::Renderer;
    if (renderer != Renderer::SOFTWARE) {
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    if (m_renderer && renderer == Renderer::AUTOMATIC && drawsOnProcessor(*m_renderer)) {
        m_renderer.reset();
    }
    if (!m_renderer) {
        // Whatever driver the environment names.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    if (!m_renderer) {
        throwSdlError("cannot draw");
    }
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

Rect Screen::outputRect() const
{
    const PixelSize size = outputSize();
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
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
        DrawList list(*m_painter);
        stage.render(list, view());
        list.flush();
    } else {
        stage.render(*m_painter, view());
    }
}

void Screen::paint(Stage& stage)
{
    if (m_painter->isSoftware()) {
        paintChanges(stage);
    } else {
        paintIntoFrame(stage);
    }
}

SDL_Texture* Screen::windowSizedTexture(SdlPointer<SDL_Texture, SDL_DestroyTexture>& texture)
{
    const PixelSize size = outputSize();
    PixelSize now;
    if (texture) {
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &now.width, &now.height);
    }
    if (!texture || now != size) {
        texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        size.width, size.height));
        if (!texture) {
            throwSdlError("cannot make a texture of the window's size");
        }
    }
    return texture.get();
}

void Screen::paintIntoFrame(Stage& stage)
{
    const SDL_Texture* before = m_frame.get();
    SDL_Texture* frame = windowSizedTexture(m_frame);
    // A new texture holds nothing yet.
    if (frame != before) {
        stage.requestDrawing();
    }
    m_painter->setBaseTarget(frame);
    paintChanges(stage);
    m_painter->setBaseTarget(nullptr);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer.get(), frame, nullptr, nullptr);
    if (m_kind == Kind::WINDOW) {
        present();
    }
}

// The window's pixels stay as they were painted, so the rest of them is still right.
void Screen::paintChanges(Stage& stage)
{
    const Damage damage = stage.takeDamage(view(), outputRect());
    for (const Rect& rect : damage.rects()) {
        m_painter->fill(rect, {.clip = rect, .tint = BAR_COLOUR});
    }
    if (m_painter->joinsPiecesSeamlessly()) {
        DrawList list(*m_painter);
        RegionPainter changedParts(list, damage);
        stage.render(changedParts, view(), &damage);
        list.flush();
        return;
    }
    RegionPainter changedParts(*m_painter, damage);
    stage.render(changedParts, view(), &damage);
    SDL_RenderFlush(m_renderer.get());
    std::vector<SDL_Rect> rects;
    for (const Rect& rect : damage.rects()) {
        rects.push_back({static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                         static_cast<int>(rect.height)});
    }
    if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(m_window.get(), rects.data(), static_cast<int>(rects.size()));
    }
}

// Beside the window where the window's own pixels are what the next painting of changes paints over.
void Screen::drawAlone(const Image& image)
{
    if (m_painter->isSoftware()) {
        m_painter->setBaseTarget(windowSizedTexture(m_beside));
    }
    m_painter->clear(BAR_COLOUR);
    m_painter->drawImage(image, image.rect(), image.rect(), {.clip = image.rect()});
    if (m_painter->isSoftware()) {
        finish();
        m_painter->setBaseTarget(nullptr);
    }
}

void Screen::present()
{
    if (m_painter->isSoftware()) {
        SDL_RenderFlush(m_renderer.get());
        SDL_UpdateWindowSurface(m_window.get());
    } else {
        SDL_RenderPresent(m_renderer.get());
    }
}

void Screen::finish()
{
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel{};
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
}

Image Screen::drawnWhole(Stage& stage)
{
    m_painter->setBaseTarget(windowSizedTexture(m_beside));
    draw(stage);
    Image image = readPixels();
    m_painter->setBaseTarget(nullptr);
    return image;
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
