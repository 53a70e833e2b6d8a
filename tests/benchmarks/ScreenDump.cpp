/*
 * Turns an X window dump into an image by reading its header for the layout of the pixels, then
 * picking each pixel's colours out with the header's masks. The header's own words are read most
 * significant byte first, while the pixels follow the order that the header names. A missing or
 * truncated file ends in an exception from the bounds-checked reads.
 */
#include "ScreenDump.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace plumwick {
namespace {

// The dump's header is a row of such words, most significant byte first.
enum Field : std::size_t {
    // Positions count words, not bytes: the width, word 4, starts at byte 16.
    DUMP_HEADER_SIZE = 0,
    DUMP_WIDTH = 4,
    DUMP_HEIGHT = 5,
    DUMP_BYTE_ORDER = 7,
    DUMP_BITS_PER_PIXEL = 11,
    DUMP_BYTES_PER_LINE = 12,
    DUMP_RED_MASK = 14,
    DUMP_GREEN_MASK = 15,
    DUMP_BLUE_MASK = 16,
    DUMP_COLOURS = 19,
    DUMP_FIELDS = 25,
};
constexpr std::size_t COLOUR_BYTES = 12;

std::uint32_t wordAt(const std::string& bytes, std::size_t offset, bool mostSignificantFirst)
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes.at(offset + (mostSignificantFirst ? i : 3 - i)));
        word = (word << 8U) | byte;
    }
    return word;
}

// Shifts by the mask's trailing zeros: 0x123456 with the mask 0xFF00 gives 0x3400, then 0x34.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask)
{
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

} // namespace

Image readScreenDump(const std::string& path, PixelSize size)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::array<std::uint32_t, DUMP_FIELDS> header{};
    for (std::size_t i = 0; i < DUMP_FIELDS; ++i) {
        header.at(i) = wordAt(bytes, i * 4, true);
    }
    if (header[DUMP_BITS_PER_PIXEL] != 32 || header[DUMP_WIDTH] < static_cast<std::uint32_t>(size.width) ||
        header[DUMP_HEIGHT] < static_cast<std::uint32_t>(size.height)) {
        throw std::runtime_error("no 32-bit screen dump large enough in " + path);
    }
    // The header's stated size covers the window name that follows the fixed words, and the colour
    // table lies between it and the pixels.
    const std::size_t start = header[DUMP_HEADER_SIZE] + header[DUMP_COLOURS] * COLOUR_BYTES;
    Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Rows are stepped by the dump's own line length, as the screen may be wider than the
            // part wanted.
            const std::uint32_t pixel =
                wordAt(bytes, start + y * header[DUMP_BYTES_PER_LINE] + x * 4, header[DUMP_BYTE_ORDER] != 0);
            image.at(x, y) = {channel(pixel, header[DUMP_RED_MASK]), channel(pixel, header[DUMP_GREEN_MASK]),
                              channel(pixel, header[DUMP_BLUE_MASK]), 255};
        }
    }
    return image;
}

} // namespace plumwick
