#pragma once

#include "runtime/graphics/CopyRowStore.h"
#include "runtime/graphics/StretchedCopy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace plumwick {

// The `PixelPainter`'s copies of upright pictures already stretched to the target's pixels, so that a picture
// drawn the same way frame after frame, as a background under something that moves, is copied rather than
// sampled again. A copy is made when a drawing comes again in a later frame with the same texture, the same
// mapping onto the target and the same smoothness, so that what moves makes none. The copies hold at most a
// budget of bytes; the least recently used go first, and so do those whose textures have gone and those
// unused for a while. The rows of copies that went are kept for the next ones, within the same budget.
class StretchedCopies {
public:
    // So many bytes for each pixel of the target: two screens. A copy counts all of itself in the frame that
    // makes it, and where the art is stretched the title menu's sky and land are nearly two screens together.
    static constexpr std::size_t BYTES_A_PIXEL = 8;

    StretchedCopies() = default;
    // The copies lend their rows to the store that this holds, so it stays where it is.
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    // The copy to paint the drawing from, or nothing yet. It stays until `endFrame`.
    StretchedCopy* copyFor(const PixelDraw& draw);
    // After a frame has been painted.
    void endFrame();
    // For a target of another size; gives up all copies.
    void setTargetSize(int width, int height);

    // Of the rows made, and all of each copy made in this frame.
    std::size_t bytes() const { return m_bytes; }
    std::size_t budget() const { return m_budget; }
    // Of the rows kept for copies to come.
    std::size_t keptBytes() const { return m_store.bytes(); }
    std::size_t count() const { return m_entries.size(); }

private:
    // All that the pixels of a stretched drawing depend on.
    struct Key {
        const void* texture = nullptr;
        double scaleX = 0;
        double offsetX = 0;
        double scaleY = 0;
        double offsetY = 0;
        bool smooth = false;
        PixelDraw::Box extent;

        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<const bool> texture;
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
        std::unique_ptr<StretchedCopy> copy;
        // What the copy counts against the budget: all of it in the frame that made it, then its rows made.
        std::size_t bytes = 0;
    };

    static Key keyOf(const PixelDraw& draw);
    // Frees copies not used in this frame, least recently used first, until `bytes` more fit.
    bool makeRoomFor(std::size_t bytes);

    // Before the copies, which give their rows back to it as they go.
    CopyRowStore m_store;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::uint64_t m_frame = 1;
    std::size_t m_bytes = 0;
    std::size_t m_budget = 0;
    int m_width = -1;
    int m_height = -1;
};

} // namespace plumwick
