/*
 * Moves pictures between SDL surfaces and images, and holds the error and stream helpers beside
 * them. Going in, `toImage` copies the two common byte layouts row by row, leaves the rest to an
 * SDL blit, and then multiplies the colours by their alpha. Going out, `toSurface` divides them by
 * it again. The round trip can lose a little where a pixel is partly transparent.
 */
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

// The bytes of a surface are its true colours when there is no colour key or modulation to apply
// and no lock to take. Otherwise the copy has to go through SDL.
bool hasPlainLook(SDL_Surface& surface)
{
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    Uint8 alpha = 0;
    SDL_GetSurfaceColorMod(&surface, &red, &green, &blue);
    SDL_GetSurfaceAlphaMod(&surface, &alpha);
    return !SDL_HasColorKey(&surface) && !SDL_MUSTLOCK(&surface) && red == 255 && green == 255 &&
           blue == 255 && alpha == 255;
}

// What the decoders give, copied straight: SDL's conversion, in general, took as long as decoding a JPEG.
bool copyDecodedPixels(SDL_Surface& surface, Image& image)
{
    const Uint32 format = surface.format->format;
    if ((format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) || !hasPlainLook(surface)) {
        return false;
    }
    for (int y = 0; y < surface.h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        Pixel* to = &image.at(0, y);
        if (format == SDL_PIXELFORMAT_RGBA32) {
            std::memcpy(to, from, sizeof(Pixel) * surface.w);
            continue;
        }
        for (int x = 0; x < surface.w; ++x, from += 3) {
            to[x] = {from[0], from[1], from[2], 255};
        }
    }
    return true;
}

// Any other format, through SDL, straight into the image's own pixels.
void convertInto(SDL_Surface& surface, Image& image)
{
    // The view borrows the image's memory, so the blit writes straight into it, and freeing the
    // view leaves the pixels alone.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), surface.w, surface.h, 32,
                                                          surface.w * 4, SDL_PIXELFORMAT_RGBA32));
    // With blending on, the source would be mixed with what the image holds instead of replacing
    // it, alpha included.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (!view || SDL_BlitSurface(&surface, nullptr, view.get(), nullptr) != 0) {
        throwSdlError("cannot convert a picture");
    }
}

} // namespace

void throwSdlError(std::string_view what)
{
    // SDL keeps one message per thread, so throw before another SDL call can replace it.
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
    if (!copyDecodedPixels(surface, image)) {
        convertInto(surface, image);
    }
    for (Pixel& pixel : image.pixels()) {
        for (int c = 0; c < 3 && pixel[3] != 255; ++c) {
            // A colour of 200 at alpha 128 becomes 25727 / 255 = 100. Opaque pixels skip the loop
            // unchanged.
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
                // The way back: 100 at alpha 128 becomes 25564 / 128 = 199. Alpha 0 is left out,
                // as it would divide by zero, and the cap holds colours brighter than their alpha
                // allows.
                pixel[c] = std::min(255, (pixel[c] * 255 + pixel[3] / 2) / pixel[3]);
            }
            rowOf(*surface, y)[x] = pixel;
        }
    }
    return surface;
}

} // namespace plumwick
