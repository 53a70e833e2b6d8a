#pragma once

#include "runtime/graphics/CopyRowStore.h"
#include "runtime/graphics/PixelDraw.h"
#include "runtime/graphics/PixelRows.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace plumwick {

// The pixels that an upright, stretched drawing gives the target over its extent, before its shade, worked
// out in pieces of rows as paintings first need them. Each piece is made by whichever thread paints the band
// that holds its row, so they need no lock. Rows take their memory from the store and give it back there.
struct StretchedCopy {
    // Pixels of a row made at once.
    static constexpr int PIECE = 64;

    StretchedCopy(const PixelDraw::Box& extent, CopyRowStore& store)
        : store(store),
          extent(extent),
          width(extent.right - extent.left),
          piecesAcross((width + PIECE - 1) / PIECE),
          rows(static_cast<std::size_t>(extent.bottom - extent.top)),
          made(static_cast<std::size_t>(extent.bottom - extent.top) * piecesAcross, false)
    {}
    StretchedCopy(const StretchedCopy&) = delete;
    StretchedCopy& operator=(const StretchedCopy&) = delete;
    ~StretchedCopy()
    {
        for (Row& row : rows) {
            store.give(std::move(row.memory));
        }
    }

    // The target's row `y` in the copy, from column `extent.left + firstPiece * PIECE` on, holding at least
    // the pieces up to `endPiece`. A row takes memory only from the first piece that paintings have needed to
    // the last, so that a copy of which only a little is painted takes little.
    std::uint32_t* piecesOf(int y, int firstPiece, int endPiece)
    {
        Row& row = rows[static_cast<std::size_t>(y - extent.top)];
        if (!row.memory.pixels || firstPiece < row.firstPiece || endPiece > row.endPiece) {
            widen(row, firstPiece, endPiece);
        }
        return row.memory.pixels.get() + static_cast<std::ptrdiff_t>(firstPiece - row.firstPiece) * PIECE;
    }
    std::size_t madeBytes() const
    {
        std::size_t pixels = 0;
        for (const Row& row : rows) {
            pixels += row.memory.room;
        }
        return pixels * sizeof(std::uint32_t);
    }

    // Whether the piece from column `extent.left + piece * PIECE` of the target's row `y` is made.
    std::uint8_t& madeAt(int y, int piece)
    {
        return made[static_cast<std::size_t>(y - extent.top) * piecesAcross + piece];
    }

    // The pixels of the pieces from `firstPiece` up to `endPiece`, the last of which may be cut by the
    // extent, in memory that may hold more.
    struct Row {
        CopyRowStore::Row memory;
        int firstPiece = 0;
        int endPiece = 0;
    };

    std::size_t pixelsBetween(int firstPiece, int endPiece) const
    {
        return static_cast<std::size_t>(std::min(endPiece * PIECE, width) - firstPiece * PIECE);
    }
    // Gives the row room for the pieces from `firstPiece` up to `endPiece` too, keeping what it holds.
    void widen(Row& row, int firstPiece, int endPiece)
    {
        if (row.memory.pixels) {
            firstPiece = std::min(firstPiece, row.firstPiece);
            endPiece = std::max(endPiece, row.endPiece);
        }
        CopyRowStore::Row memory = store.take(pixelsBetween(firstPiece, endPiece));
        if (row.memory.pixels) {
            std::copy_n(row.memory.pixels.get(), pixelsBetween(row.firstPiece, row.endPiece),
                        memory.pixels.get() +
                            static_cast<std::ptrdiff_t>(row.firstPiece - firstPiece) * PIECE);
            store.give(std::move(row.memory));
        }
        row = {std::move(memory), firstPiece, endPiece};
    }

    CopyRowStore& store;
    PixelDraw::Box extent;
    int width;
    int piecesAcross;
    std::vector<Row> rows;
    std::vector<std::uint8_t> made;
    // Where each column of the extent samples the texture.
    std::vector<pixelRows::Tap> columns;
};

} // namespace plumwick
