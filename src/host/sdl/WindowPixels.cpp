/*
 * Gives the painter 32-bit pixels for a window and shows the painted parts. `fetch` points the
 * buffer at the surface's pixels or at `m_own`, and `send` converts whenever `m_own` is not empty.
 * `fetch` must come before `send`, and again after a resize, because SDL then replaces the
 * surface.
 */
#include "host/sdl/WindowPixels.h"

#include "host/sdl/Sdl.h"

namespace plumwick {
namespace {

// 0xAARRGGBB or 0xXXRRGGBB in the machine's byte order, as the painter paints.
bool isLaidOutForPainting(const SDL_Surface& surface)
{
    // The stride counts whole pixels, so the pitch must divide by 4. Pixels that need locking
    // could not be painted between `fetch` and `send`.
    const Uint32 format = surface.format->format;
    return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
           surface.pitch % 4 == 0 && SDL_MUSTLOCK(&surface) == SDL_FALSE;
}

} // namespace

WindowPixels::WindowPixels(SDL_Window& window) : m_window(&window) {}

bool WindowPixels::fetch()
{
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (surface == nullptr) {
        throwSdlError("cannot reach the window's pixels");
    }
    // The size is compared too, since a new surface may lie at the old one's address.
    const bool isNew = surface != m_surface || surface->w != m_buffer.width || surface->h != m_buffer.height;
    m_surface = surface;
    if (isLaidOutForPainting(*surface)) {
        m_own = std::vector<std::uint32_t>();
        m_buffer = {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    } else {
        m_own.resize(static_cast<std::size_t>(surface->w) * surface->h);
        m_buffer = {m_own.data(), surface->w, surface->h, surface->w};
    }
    return isNew;
}

void WindowPixels::send(const Damage& parts)
{
    std::vector<SDL_Rect>& rects = m_rects;
    rects.clear();
    for (const Rect& part : parts.rects()) {
        rects.push_back({static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.width),
                         static_cast<int>(part.height)});
    }
    if (rects.empty()) {
        return;
    }
    if (!m_own.empty()) {
        SDL_LockSurface(m_surface);
        for (const SDL_Rect& rect : rects) {
            // Counted in bytes: with 3 bytes a pixel and a pitch of 300, the pixel at x 10, y 2
            // starts at 630.
            auto* to = static_cast<std::uint8_t*>(m_surface->pixels) + rect.y * m_surface->pitch +
                       rect.x * m_surface->format->BytesPerPixel;
            SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, m_buffer.row(rect.y) + rect.x,
                              static_cast<int>(m_buffer.stride * 4), m_surface->format->format, to,
                              m_surface->pitch);
        }
        SDL_UnlockSurface(m_surface);
    }
    SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
}

} // namespace plumwick
