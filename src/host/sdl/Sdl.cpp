#include "host/sdl/Sdl.h"

#include <algorithm>
#include <cstring>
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
    Surface converted;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            throwSdlError("cannot convert a picture");
        }
    }
    Image image(surface.w, surface.h);
    for (int y = 0; y < image.height() && !image.empty(); ++y) {
        std::memcpy(&image.at(0, y), rowOf(converted ? *converted : surface, y),
                    sizeof(Pixel) * image.width());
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

} // namespace plumwick
