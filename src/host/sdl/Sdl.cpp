#include "host/sdl/Sdl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace plumwick {
namespace {

Pixel* rowOf(SDL_Surface& surface, int y)
{
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

} // namespace

void throwSdlError(std::string_view what)
{
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SDL_RWops* streamOf(std::string_view bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Image toImage(SDL_Surface& surface)
{
    Image image(surface.w, surface.h);
    if (image.empty()) {
        return image;
    }
    // A plain copy, straight into the image's own pixels.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), surface.w, surface.h, 32,
                                                          surface.w * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (!view || SDL_BlitSurface(&surface, nullptr, view.get(), nullptr) != 0) {
        throwSdlError("cannot convert a picture");
    }
    for (Pixel& pixel : image.pixels()) {
        for (int c = 0; c < 3 && pixel[3] != 255; ++c) {
            pixel[c] = (pixel[c] * pixel[3] + 127) / 255;
        }
    }
    return image;
}

Surface toSurface(const Image& image)
{
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throwSdlError("cannot make a surface");
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Pixel pixel = image.at(x, y);
            for (int c = 0; c < 3 && pixel[3] != 0 && pixel[3] != 255; ++c) {
                pixel[c] = std::min(255, (pixel[c] * 255 + pixel[3] / 2) / pixel[3]);
            }
            rowOf(*surface, y)[x] = pixel;
        }
    }
    return surface;
}

void layPremultipliedOver(SDL_Surface& surface, const SDL_Rect& area, const std::vector<Pixel>& pixels,
                          double alpha)
{
    const SDL_PixelFormat& format = *surface.format;
    if (format.BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) {
        return;
    }
    const auto opacity = static_cast<int>(std::lround(alpha * 255));
    const std::array<Uint8, 3> shifts{format.Rshift, format.Gshift, format.Bshift};
    for (int y = 0; y < area.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface.pixels) +
                                              (area.y + y) * surface.pitch) +
                    area.x;
        for (int x = 0; x < area.w; ++x) {
            const Pixel& over = pixels[static_cast<std::size_t>(y) * area.w + x];
            const int cover = over[3] * opacity / 255;
            Uint32 result = row[x] & ~(format.Rmask | format.Gmask | format.Bmask);
            for (std::size_t c = 0; c < 3; ++c) {
                const int under = static_cast<int>((row[x] >> shifts[c]) & 0xFF);
                const int mixed = (over[c] * opacity + under * (255 - cover) + 127) / 255;
                result |= static_cast<Uint32>(std::min(mixed, 255)) << shifts[c];
            }
            row[x] = result;
        }
    }
    SDL_UnlockSurface(&surface);
}

} // namespace plumwick
