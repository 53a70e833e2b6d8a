/*
 * Reads PNG and JPEG pictures from memory and writes them to strings. Decoding first finds the
 * pixel count in the header bytes by hand, and refuses a picture over the limit before SDL_image
 * allocates anything for it. Both encoders share `encode`, which differs only in the save function
 * it is given.
 */
#include "host/sdl/SdlImageCodec.h"

#include "host/sdl/Sdl.h"

#include <SDL_image.h>

#include <stdexcept>

namespace plumwick {
namespace {

constexpr std::string_view PNG_MARK = "\x89PNG";
constexpr std::string_view JPEG_MARK = "\xFF\xD8";
constexpr int JPEG_QUALITY = 96;

// 0 where the bytes run out.
std::uint64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size && offset + size <= bytes.size(); ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

std::uint64_t pixelsOfPng(std::string_view bytes)
{
    // The signature, chunk length and chunk type fill the first 16 bytes; width and height follow
    // with 4 bytes each. Their product fits 64 bits.
    return bigEndian(bytes, 16, 4) * bigEndian(bytes, 20, 4);
}

// Walks the segments up to the one that starts the frame.
std::uint64_t pixelsOfJpeg(std::string_view bytes)
{
    // A segment's length counts its own two bytes but not the marker's two. One at 2 with length
    // 16 is followed by one at 20. Past the end `bigEndian` gives 0, which ends the walk.
    for (std::size_t at = JPEG_MARK.size(); bigEndian(bytes, at, 1) == 0xFF;
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint64_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // After the marker come the length and one byte of precision, then height and width.
            return bigEndian(bytes, at + 5, 2) * bigEndian(bytes, at + 7, 2);
        }
    }
    return 0;
}

std::size_t appendTo(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written; anything less would count as a failed write.
    return count;
}

std::string encode(const Image& image, int (*save)(SDL_Surface*, SDL_RWops*))
{
    std::string bytes;
    // The stream lives on the stack, so the savers are passed 0 to keep them from closing it.
    SDL_RWops stream{};
    stream.write = appendTo;
    stream.hidden.unknown.data1 = &bytes;
    if (save(toSurface(image).get(), &stream) != 0) {
        throwSdlError("cannot encode the picture");
    }
    return bytes;
}

} // namespace

SdlImageCodec::SdlImageCodec()
{
    // Otherwise the first decoding does it, and several may run at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Image SdlImageCodec::decodeUpTo(std::uint64_t maxPixels, std::string_view bytes)
{
    const bool isPng = bytes.starts_with(PNG_MARK);
    const std::uint64_t pixels =
        isPng ? pixelsOfPng(bytes) : (bytes.starts_with(JPEG_MARK) ? pixelsOfJpeg(bytes) : 0);
    // A count of 0 covers an unknown format, a header cut short and a side of zero alike.
    if (pixels == 0 || pixels > maxPixels) {
        throw std::runtime_error(pixels == 0 ? "not a PNG or JPEG picture" : "the picture is too large");
    }
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(streamOf(bytes));
    const Surface surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!surface) {
        throwSdlError("cannot decode the picture");
    }
    return toImage(*surface);
}

std::string SdlImageCodec::encodePng(const Image& image)
{
    return encode(image,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string SdlImageCodec::encodeJpeg(const Image& image)
{
    return encode(image, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, JPEG_QUALITY);
    });
}

} // namespace plumwick
