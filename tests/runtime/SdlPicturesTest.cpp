/*
 * Fills SDL surfaces with random bytes and requires toImage to give, pixel for pixel, what SDL's
 * conversion to RGBA32 gives once the colours are multiplied by their alpha.
 */
#include "host/sdl/Sdl.h"
#include "support/Dice.h"

#include <gtest/gtest.h>

namespace plumwick {
namespace {

Surface surfaceOfNoise(int width, int height, Uint32 format, int stream)
{
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    Dice dice(stream);
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    // Pitch times height takes in the padding at the ends of rows, so padding read as pixels would
    // show up as noise in the result.
    for (int i = 0; i < surface->pitch * height; ++i) {
        bytes[i] = static_cast<std::uint8_t>(dice.between(0, 255));
    }
    return surface;
}

// What SDL's own conversion makes of the surface, premultiplied.
Image convertedBySdl(SDL_Surface& surface)
{
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            Pixel pixel = reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(converted->pixels) +
                                                         y * converted->pitch)[x];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2,
                // where plain division gives 1.
                pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
            }
            image.at(x, y) = pixel;
        }
    }
    return image;
}

TEST(SdlPicturesTest, WhatTheDecodersGiveBecomesTheSamePixelsAsThroughSdl)
{
    // The decoders' own formats are copied straight, rows padded or not; any other goes through SDL.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        // At three bytes a pixel, widths 1 and 13 make rows of 3 and 39 bytes, which SDL pads to 4
        // and 40; 64 needs no padding.
        for (const int width : {1, 13, 64}) {
            SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << ", " << width << " wide");
            const Surface surface = surfaceOfNoise(width, 9, format, width);
            const Image expected = convertedBySdl(*surface);
            EXPECT_TRUE(toImage(*surface).pixels() == expected.pixels());
        }
    }
}

} // namespace
} // namespace plumwick
