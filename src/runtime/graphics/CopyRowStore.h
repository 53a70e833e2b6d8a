#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace plumwick {

// The rows of stretched copies that have gone, kept for the copies made after them. A new screen's copies
// would otherwise take their memory anew from the system, a page at a time, in the frame that makes them,
// once the screen before has given its freed memory back; at large sizes that alone made a frame late.
// Rows are taken and given on the painter's own thread, between the paintings.
class CopyRowStore {
public:
    using Pixels = std::unique_ptr<std::uint32_t[]>;

    // Memory for a row of at least `pixels` pixels, and how many it holds.
    struct Row {
        Pixels pixels;
        std::size_t room = 0;
    };

    // A kept row with room for `pixels`, not more than twice as many, or else a new one.
    Row take(std::size_t pixels);
    // Keeps a row that a copy no longer needs.
    void give(Row row);
    // Frees kept rows, the largest first, until they hold at most `bytes`.
    void keepAtMost(std::size_t bytes);
    // Of the rows kept.
    std::size_t bytes() const { return m_bytes; }

private:
    // By their room.
    std::map<std::size_t, std::vector<Pixels>> m_rows;
    std::size_t m_bytes = 0;
};

} // namespace plumwick
