/*
 * Shows the stage in a window or off-screen, in one of two ways settled in the constructor:
 * through an SDL renderer, or by painting the window's pixels on the processor. draw() renders
 * everything anew, while paint() renders the changed parts over the picture that the last painting
 * left, held in m_frame or in the window's pixels. drawnWhole() works in a target beside that
 * picture, so it leaves it intact. All of them place the stage with view(), which scales it to fit
 * and centres it between bars.
 */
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

// Shrinks in proportion and does not enlarge. With 1920 x 1040 usable, a stage of 1080 x 1920 may
// be 977.6 high, so the scale is 0.509 and the window 549 x 977.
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
    // Zeroed, so that a failed query reads as no flags.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return true;
    }
    constexpr unsigned GL_RENDERER = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Needs the OpenGL context that the renderer has just made. A renderer without OpenGL may give
    // no function or no name, and then counts as drawing on the graphics chip.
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
        // The hints come before SDL_InitSubSystem, which picks the driver. The override priority
        // wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch interrupt and terminate signals and turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Keeps X11 from being asked to switch the compositor off for this window.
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
    // Off-screen there is no display to fit, and the stage keeps its own size, one pixel for one.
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
    // The choice between the two painters is made here and lasts as long as the screen, so one of
    // the two pointers stays empty.
    if (paintsOnProcessor()) {
        m_windowPixels = std::make_unique<WindowPixels>(*m_window);
    } else {
        m_painter = std::make_unique<SdlPainter>(*m_renderer);
        m_painter->warmUp();
    }
}

// SOFTWARE skips the renderer. AUTOMATIC makes one and drops it again if it turns out to draw on
// the processor; a renderer asked for outright is kept even then. If none can be made, the
// window's pixels serve instead of an error.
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
        // The window's own pixels, not a texture of a renderer that SDL would make for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

void Screen::setIcon(const Image& icon)
{
    SDL_SetWindowIcon(m_window.get(), toSurface(icon).get());
}

Painter& Screen::painter()
{
    if (paintsOnProcessor()) {
        return m_pixelPainter;
    }
    return *m_painter;
}

// In pixels, which can be more than the window's size in points on a dense display.
PixelSize Screen::outputSize() const
{
    PixelSize size;
    if (paintsOnProcessor()) {
        SDL_GetWindowSizeInPixels(m_window.get(), &size.width, &size.height);
    } else {
        SDL_GetRendererOutputSize(m_renderer.get(), &size.width, &size.height);
    }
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
    // The smaller ratio lets the whole stage fit. A stage of 1000 x 500 in an output of 1200 x
    // 1000 gets the scale 1.2 and bars of 200 pixels above and below. The offsets are rounded so
    // that the stage starts on a whole pixel.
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
    // Input comes in points and view() works in pixels: 1600 pixels across 800 points make a
    // factor of 2. The lower bound keeps a width of zero from dividing.
    const double pixelsAPoint = 1.0 * outputSize().width / std::max(windowWidth, 1);
    // A view that cannot be inverted, as with an output of no size, leaves the point unmapped.
    return view().inverted().value_or(Matrix{}).map(
        Point{inWindow.x * pixelsAPoint, inWindow.y * pixelsAPoint});
}

void Screen::draw(Stage& stage)
{
    if (paintsOnProcessor()) {
        // Fetched again each time, as a resize replaces the pixels that the painter writes to.
        m_windowPixels->fetch();
        m_pixelPainter.setTarget(m_windowPixels->buffer());
    }
    // The result is neither presented nor sent to the window here.
    drawInto(painter(), stage);
}

void Screen::drawInto(Painter& painter, Stage& stage)
{
    const Rect whole = outputRect();
    m_drawList.setTarget(painter);
    // Covers the whole output, so the bars need no drawing of their own.
    m_drawList.fill(whole, {.clip = whole, .tint = BAR_COLOUR});
    stage.render(m_drawList, view());
    // What the list has gathered must reach the painter before the painter is told to finish.
    m_drawList.flush();
    if (paintsOnProcessor()) {
        m_pixelPainter.finish();
    }
}

void Screen::paint(Stage& stage)
{
    if (paintsOnProcessor()) {
        paintIntoWindow(stage);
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
        // The new texture is made before the old one is destroyed, so its address differs.
        // paintIntoFrame() relies on that to notice the change.
        texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        size.width, size.height));
        if (!texture) {
            throwSdlError("cannot make a texture of the window's size");
        }
    }
    return texture.get();
}

// A window's back buffer is not sure to survive a present, so the picture is kept in a texture of
// its own. Changes are painted into that, and the whole of it is copied to the window.
void Screen::paintIntoFrame(Stage& stage)
{
    const SDL_Texture* before = m_frame.get();
    SDL_Texture* frame = windowSizedTexture(m_frame);
    // A new texture holds nothing yet.
    if (frame != before) {
        stage.requestDrawing();
    }
    m_painter->setBaseTarget(frame);
    paintChanges(*m_painter, stage);
    m_painter->setBaseTarget(nullptr);
    // The frame replaces what was there, whatever alpha its pixels hold.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer.get(), frame, nullptr, nullptr);
    // Off-screen the picture stays in the renderer's output, where readPixels() finds it.
    if (m_kind == Kind::WINDOW) {
        present();
    }
}

// The window's pixels stay as they were painted, so only the changed parts of them are painted and sent.
void Screen::paintIntoWindow(Stage& stage)
{
    // New pixels, as after a resize, hold nothing yet.
    if (m_windowPixels->fetch()) {
        stage.requestDrawing();
    }
    m_pixelPainter.setTarget(m_windowPixels->buffer());
    const Damage damage = paintChanges(m_pixelPainter, stage);
    // The pixels must be complete before they are sent.
    m_pixelPainter.finish();
    m_windowPixels->send(damage);
}

// The rest of the target is still right.
Damage Screen::paintChanges(Painter& painter, Stage& stage)
{
    Damage damage = stage.takeDamage(view(), outputRect());
    m_drawList.setTarget(painter);
    // The background goes in first, or whatever was there before would show through where the
    // stage now leaves a gap.
    for (const Rect& rect : damage.rects()) {
        m_drawList.fill(rect, {.clip = rect, .tint = BAR_COLOUR});
    }
    RegionPainter changedParts(m_drawList, damage);
    // The damage is passed along as well, so that the stage knows which parts are wanted.
    stage.render(changedParts, view(), &damage);
    m_drawList.flush();
    return damage;
}

// Points the processor's painter at memory apart from the window. The buffer is used again by the
// next call, so its pixels must be copied out before then. The target stays set afterwards, which
// is why draw() and paintIntoWindow() set theirs anew.
const PixelBuffer& Screen::paintBeside()
{
    const PixelSize size = outputSize();
    // Widened before the multiplication, so that the product is not worked out in int.
    m_besidePixels.resize(static_cast<std::size_t>(size.width) * size.height);
    m_besideBuffer = {m_besidePixels.data(), size.width, size.height, size.width};
    m_pixelPainter.setTarget(m_besideBuffer);
    return m_besideBuffer;
}

// Beside the window where the window's own pixels are what the next painting of changes paints over.
void Screen::drawAlone(const Image& image)
{
    if (paintsOnProcessor()) {
        paintBeside();
    }
    const Rect whole = outputRect();
    painter().fill(whole, {.clip = whole, .tint = BAR_COLOUR});
    // Drawn at its own size in the top left corner, without view().
    painter().drawImage(image, image.rect(), image.rect(), {.clip = image.rect()});
    if (paintsOnProcessor()) {
        m_pixelPainter.finish();
    }
}

void Screen::present()
{
    SDL_RenderPresent(m_renderer.get());
}

void Screen::finish()
{
    // The painter on the processor is done when it returns.
    if (paintsOnProcessor()) {
        return;
    }
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel{};
    // Reading a pixel back makes SDL send its queued commands and wait until they are carried out.
    // The value itself is not used.
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
}

Image Screen::drawnWhole(Stage& stage)
{
    if (paintsOnProcessor()) {
        const PixelBuffer& beside = paintBeside();
        drawInto(m_pixelPainter, stage);
        return imageOf(beside);
    }
    // A second texture, so that m_frame stays what the next paint() expects.
    m_painter->setBaseTarget(windowSizedTexture(m_beside));
    drawInto(*m_painter, stage);
    // SDL reads from the current target, so this comes before the target is put back.
    Image image = readPixels();
    m_painter->setBaseTarget(nullptr);
    return image;
}

Image Screen::imageOf(const PixelBuffer& pixels)
{
    Image image(pixels.width, pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and the cast cuts
            // off the rest: 0x2A1226 becomes 42, 18, 38. The top byte is ignored and the result is
            // opaque.
            image.at(x, y) = {static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
                              static_cast<std::uint8_t>(row[x]), 255};
        }
    }
    return image;
}

Image Screen::readPixels()
{
    if (paintsOnProcessor()) {
        // Nothing has been painted yet, so there are no pixels to read until they are fetched.
        if (m_windowPixels->buffer().empty()) {
            m_windowPixels->fetch();
        }
        return imageOf(m_windowPixels->buffer());
    }
    const PixelSize size = outputSize();
    Image image(size.width, size.height);
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                             size.width * 4) != 0) {
        throwSdlError("cannot read the screen");
    }
    // Blending can leave other alpha values in the target, though a screen has nothing behind it
    // to show through.
    for (Pixel& pixel : image.pixels()) {
        pixel[3] = 255;
    }
    return image;
}

} // namespace plumwick
