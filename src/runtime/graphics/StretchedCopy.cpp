/*
 * Holds the stretched pixels of a drawing in rows of pieces, in memory borrowed from a store and
 * handed back when the copy goes. `reserve` has to cover a box before `piecesOf` is used on it,
 * and a row's pixels may move whenever `widen` runs. Which pieces are made is kept apart from that
 * memory, so widening leaves the flags as they were.
 */
#include "runtime/graphics/StretchedCopy.h"

#include <algorithm>

namespace plumwick {

StretchedCopy::StretchedCopy(const PixelDraw::Box& extent, CopyRowStore& store)
    : store(store),
      extent(extent),
      width(extent.right - extent.left),
      piecesAcross((width + PIECE - 1) / PIECE),
      rows(static_cast<std::size_t>(extent.bottom - extent.top)),
      made(static_cast<std::size_t>(extent.bottom - extent.top) * piecesAcross, false)
{}

StretchedCopy::~StretchedCopy()
{
    for (Row& row : rows) {
        store.give(std::move(row.memory));
    }
}

void StretchedCopy::reserve(const PixelDraw::Box& box)
{
    // Pieces are counted from the extent's left edge and `endPiece` is rounded up: columns 60 to
    // 70 from that edge give pieces 0 up to 2.
    const int firstPiece = pieceAt(box.left);
    const int endPiece = endPieceAt(box.right);
    for (int y = box.top; y < box.bottom; ++y) {
        Row& row = rows[static_cast<std::size_t>(y - extent.top)];
        if (!row.memory.pixels || firstPiece < row.firstPiece || endPiece > row.endPiece) {
            widen(row, firstPiece, endPiece);
        }
    }
}

bool StretchedCopy::isMadeOver(const PixelDraw::Box& box) const
{
    const int firstPiece = pieceAt(box.left);
    const int endPiece = endPieceAt(box.right);
    for (int y = box.top; y < box.bottom; ++y) {
        const auto row = made.begin() + static_cast<std::ptrdiff_t>(y - extent.top) * piecesAcross;
        if (std::find(row + firstPiece, row + endPiece, 0) != row + endPiece) {
            return false;
        }
    }
    return true;
}

std::size_t StretchedCopy::pixelsBetween(int firstPiece, int endPiece) const
{
    // The last piece may be cut short: with a width of 130, pieces 1 up to 3 hold 130 - 64 = 66
    // pixels.
    return static_cast<std::size_t>(std::min(endPiece * PIECE, width) - firstPiece * PIECE);
}

void StretchedCopy::widen(Row& row, int firstPiece, int endPiece)
{
    // The new span joins the old one, so pieces between the two get room as well and the row stays
    // one unbroken run.
    if (row.memory.pixels) {
        firstPiece = std::min(firstPiece, row.firstPiece);
        endPiece = std::max(endPiece, row.endPiece);
    }
    CopyRowStore::Row memory = store.take(pixelsBetween(firstPiece, endPiece));
    roomPixels += memory.room;
    if (row.memory.pixels) {
        roomPixels -= row.memory.room;
        std::copy_n(row.memory.pixels.get(), pixelsBetween(row.firstPiece, row.endPiece),
                    memory.pixels.get() + static_cast<std::ptrdiff_t>(row.firstPiece - firstPiece) * PIECE);
        store.give(std::move(row.memory));
    }
    row = {std::move(memory), firstPiece, endPiece};
}

} // namespace plumwick
