#pragma once

#include "runtime/graphics/PixelDraw.h"
#include "runtime/graphics/PixelRows.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace plumwick {

// The pixels that an upright, stretched drawing gives the target over its extent, before its shade, worked
// out in pieces of rows as paintings first need them. Each piece is made by whichever thread paints the band
// that holds its row, so they need no lock.
struct StretchedCopy {
    // Pixels of a row made at once.
    static constexpr int PIECE = 64;

    explicit StretchedCopy(const PixelDraw::Box& extent)
        : extent(extent),
          width(extent.right - extent.left),
          piecesAcross((width + PIECE - 1) / PIECE),
          rows(static_cast<std::size_t>(extent.bottom - extent.top)),
          made(static_cast<std::size_t>(extent.bottom - extent.top) * piecesAcross, false)
    {}

    // Where the target's row `y` lies in the copy, from its column `extent.left`. A row takes memory once it
    // is needed, so that a copy of which only a little is painted takes little.
    std::uint32_t* row(int y)
    {
        std::unique_ptr<std::uint32_t[]>& pixels = rows[static_cast<std::size_t>(y - extent.top)];
        if (!pixels) {
            pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width));
        }
        return pixels.get();
    }
    std::size_t madeBytes() const
    {
        const auto made = std::ranges::count_if(rows, [](const auto& row) { return row != nullptr; });
        return static_cast<std::size_t>(made) * static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    }

    // Whether the piece from column `extent.left + piece * PIECE` of the target's row `y` is made.
    std::uint8_t& madeAt(int y, int piece)
    {
        return made[static_cast<std::size_t>(y - extent.top) * piecesAcross + piece];
    }

    PixelDraw::Box extent;
    int width;
    int piecesAcross;
    std::vector<std::unique_ptr<std::uint32_t[]>> rows;
    std::vector<std::uint8_t> made;
    // Where each column of the extent samples the texture.
    std::vector<pixelRows::Tap> columns;
};

} // namespace plumwick
