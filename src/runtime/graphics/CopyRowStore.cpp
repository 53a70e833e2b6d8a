/*
 * Recycles pixel rows through a map from room to spare rows; an entry goes with its last row, so
 * each list in the map holds at least one.
 */
#include "runtime/graphics/CopyRowStore.h"

namespace plumwick {

CopyRowStore::Row CopyRowStore::take(std::size_t pixels)
{
    const auto kept = m_rows.lower_bound(pixels);
    // For 100 pixels a kept row of 200 will do, but one of 201 stays and a new row of exactly 100
    // is made.
    if (kept == m_rows.end() || kept->first > 2 * pixels) {
        return {std::make_unique_for_overwrite<std::uint32_t[]>(pixels), pixels};
    }
    Row row{std::move(kept->second.back()), kept->first};
    kept->second.pop_back();
    if (kept->second.empty()) {
        m_rows.erase(kept);
    }
    m_bytes -= row.room * sizeof(std::uint32_t);
    return row;
}

void CopyRowStore::give(Row row)
{
    if (!row.pixels) {
        return;
    }
    m_bytes += row.room * sizeof(std::uint32_t);
    m_rows[row.room].push_back(std::move(row.pixels));
}

void CopyRowStore::keepAtMost(std::size_t bytes)
{
    while (m_bytes > bytes) {
        const auto largest = std::prev(m_rows.end());
        largest->second.pop_back();
        m_bytes -= largest->first * sizeof(std::uint32_t);
        if (largest->second.empty()) {
            m_rows.erase(largest);
        }
    }
}

} // namespace plumwick
