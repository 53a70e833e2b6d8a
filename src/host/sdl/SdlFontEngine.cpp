/*
 * Measures and draws text with SDL_ttf. Each typeface opens the same bytes twice: a ruler that
 * stays at one size, and a pen whose size and style are set anew for each drawing. Keeping them
 * apart means that drawing never disturbs the remembered widths. The engine starts the library
 * before a typeface can be opened and shuts it down at its end.
 */
#include "host/sdl/SdlFontEngine.h"

#include "host/sdl/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace plumwick {
namespace {

using Font = SdlPointer<TTF_Font, TTF_CloseFont>;

// Text is measured at one large size, so that its layout is the same on every screen.
constexpr int MEASURING_SIZE = 256;
constexpr std::size_t MAX_REMEMBERED_WORDS = 4096;
// SDL_ttf takes whole points. At 9 dots an inch, a point is an eighth of a pixel.
constexpr unsigned DOTS_PER_INCH = 9;
// This is 8 points to a pixel, so sizes are kept to an eighth: 16.3 pixels gives 130 points, drawn
// as 16.25.
constexpr double POINTS_PER_PIXEL = 72.0 / DOTS_PER_INCH;
constexpr double LARGEST_PIXEL_SIZE = 1000;

Font openFont(std::string_view bytes, int hinting)
{
    // The 1 hands the stream to SDL_ttf, which closes it with the font. Glyphs are read from it
    // later on, so the bytes have to stay.
    Font font(TTF_OpenFontRW(streamOf(bytes), 1, MEASURING_SIZE));
    if (!font) {
        throwSdlError("cannot read the font");
    }
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

// A screen being readied letters some of its texts on another thread, so each face serves one call at a time.
class SdlTypeface : public Typeface {
public:
    explicit SdlTypeface(std::string bytes)
        : m_bytes(std::move(bytes)),
          m_ruler(openFont(m_bytes, TTF_HINTING_NONE)),
          m_pen(openFont(m_bytes, TTF_HINTING_LIGHT_SUBPIXEL))
    {
        int top = 0;
        // The height of an H above the baseline, divided by the measuring size, is a share of the
        // font size.
        TTF_GlyphMetrics32(m_ruler.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
        m_capHeight = static_cast<double>(top) / MEASURING_SIZE;
    }

    double advance(const std::string& text) override
    {
        const std::scoped_lock lock(m_mutex);
        // The whole memory is emptied once it has passed the limit, which keeps it bounded without
        // tracking which words are in use.
        if (m_advances.size() > MAX_REMEMBERED_WORDS) {
            m_advances.clear();
        }
        const auto [entry, isNew] = m_advances.try_emplace(text);
        if (isNew) {
            TTF_SizeUTF8(m_ruler.get(), text.c_str(), &entry->second, nullptr);
        }
        // A width for a font size of 1: 640 measured units give 2.5, which is 50 pixels at size
        // 20.
        return static_cast<double>(entry->second) / MEASURING_SIZE;
    }

    double capHeight() const override { return m_capHeight; }

    bool hasGlyph(char32_t character) const override
    {
        const std::scoped_lock lock(m_mutex);
        return TTF_GlyphIsProvided32(m_ruler.get(), character) != 0;
    }

    Lettering draw(const std::string& text, const Style& style) override
    {
        const double size = std::clamp(style.pixelSize, 1.0, LARGEST_PIXEL_SIZE);
        const std::scoped_lock lock(m_mutex);
        TTF_Font* pen = m_pen.get();
        TTF_SetFontSizeDPI(pen, static_cast<int>(std::lround(size * POINTS_PER_PIXEL)), DOTS_PER_INCH,
                           DOTS_PER_INCH);
        TTF_SetFontStyle(pen, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
        // Drawn in white, so that the image holds nothing but coverage and a brush can tint it
        // later.
        const Surface surface(TTF_RenderUTF8_Blended(pen, text.c_str(), {255, 255, 255, 255}));
        if (!surface) {
            return {};
        }
        return {toImage(*surface), {0, static_cast<double>(TTF_FontAscent(pen))}};
    }

private:
    // Declared before the fonts that read from it, so it is built before them and destroyed after
    // them.
    std::string m_bytes;
    Font m_ruler;
    Font m_pen;
    double m_capHeight = 0;
    std::unordered_map<std::string, int> m_advances;
    mutable std::mutex m_mutex;
};

} // namespace

SdlFontEngine::SdlFontEngine()
{
    if (TTF_Init() != 0) {
        throwSdlError("cannot start the text engine");
    }
}

SdlFontEngine::~SdlFontEngine()
{
    TTF_Quit();
}

std::unique_ptr<Typeface> SdlFontEngine::open(std::string bytes)
{
    return std::make_unique<SdlTypeface>(std::move(bytes));
}

} // namespace plumwick
