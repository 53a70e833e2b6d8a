#pragma once

#include "runtime/graphics/Damage.h"
#include "runtime/graphics/PixelBuffer.h"

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Window;

namespace plumwick {

// The pixels of a window, painted on the processor, of which only the changed parts are sent to the display.
// They are the window's own where their layout is the painter's, as it usually is, and otherwise kept here
// and converted as they are sent.
class WindowPixels {
public:
    // The window must outlive it.
    explicit WindowPixels(SDL_Window& window);

    // Throws std::runtime_error where the window has no pixels. True when they are new, as after a resize,
    // and hold nothing yet.
    bool fetch();
    // As `fetch` left them.
    const PixelBuffer& buffer() const { return m_buffer; }
    // Sends the parts to the display.
    void send(const Damage& parts);

private:
    SDL_Window* m_window;
    SDL_Surface* m_surface = nullptr;
    PixelBuffer m_buffer;
    // Where the window's own pixels are laid out otherwise.
    std::vector<std::uint32_t> m_own;
    // Those of the last parts sent, kept for their memory.
    std::vector<SDL_Rect> m_rects;
};

} // namespace plumwick
