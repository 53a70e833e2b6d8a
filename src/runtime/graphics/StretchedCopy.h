#pragma once

#include "runtime/graphics/CopyRowStore.h"
#include "runtime/graphics/PixelDraw.h"
#include "runtime/graphics/PixelRows.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plumwick {

// The pixels that an upright, stretched drawing gives the target over its extent, before its shade, worked
// out in pieces of rows as paintings first need them. The rows take their memory from the store, on the
// painter's own thread, before the frame is painted; each piece is then made by whichever thread paints the
// band that holds its row, so that painting takes no lock and does not wait on the heap.
struct StretchedCopy {
    // Pixels of a row made at once.
    static constexpr int PIECE = 64;

    StretchedCopy(const PixelDraw::Box& extent, CopyRowStore& store);
    StretchedCopy(const StretchedCopy&) = delete;
    StretchedCopy& operator=(const StretchedCopy&) = delete;
    ~StretchedCopy();

    // Gives the rows of `box`, which lies within the extent, memory for the pieces that hold its pixels. A
    // row takes memory only from the first piece that paintings have needed to the last, so that a copy of
    // which only a little is painted takes little.
    void reserve(const PixelDraw::Box& box);
    // The target's row `y` in the copy, from column `extent.left + firstPiece * PIECE` on, up to the pieces
    // reserved.
    std::uint32_t* piecesOf(int y, int firstPiece)
    {
        Row& row = rows[static_cast<std::size_t>(y - extent.top)];
        return row.memory.pixels.get() + static_cast<std::ptrdiff_t>(firstPiece - row.firstPiece) * PIECE;
    }
    // The piece that holds the target's column `x`, and the first piece after those that hold the columns
    // before `right`.
    int pieceAt(int x) const { return (x - extent.left) / PIECE; }
    int endPieceAt(int right) const { return (right - extent.left + PIECE - 1) / PIECE; }
    // Of the rows' memory.
    std::size_t madeBytes() const { return roomPixels * sizeof(std::uint32_t); }
    // Whether every piece that holds a pixel of `box`, which lies within the extent, is made.
    bool isMadeOver(const PixelDraw::Box& box) const;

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

    std::size_t pixelsBetween(int firstPiece, int endPiece) const;
    // Gives the row room for the pieces from `firstPiece` up to `endPiece` too, keeping what it holds.
    void widen(Row& row, int firstPiece, int endPiece);

    CopyRowStore& store;
    PixelDraw::Box extent;
    int width;
    int piecesAcross;
    std::vector<Row> rows;
    // The room of all the rows' memory, kept as they widen: the painter asks for it after every frame.
    std::size_t roomPixels = 0;
    std::vector<std::uint8_t> made;
    // Where each column of the extent samples the texture.
    std::vector<pixelRows::Tap> columns;
};

} // namespace plumwick
