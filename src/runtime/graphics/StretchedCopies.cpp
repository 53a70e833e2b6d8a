#include "runtime/graphics/StretchedCopies.h"

#include "runtime/graphics/PixelTexture.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace plumwick {
namespace {

std::size_t mixed(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2));
}

// How many frames a drawing is remembered without a copy. Another painting, such as a picture painted alone,
// may come between two frames.
constexpr std::uint64_t SEEN_FRAMES = 4;
// How many frames a copy is kept unused: half a second, so that what a screen that has gone stretched does
// not stay beside what the next one stretches.
constexpr std::uint64_t UNUSED_FRAMES = 30;

} // namespace

bool StretchedCopies::Key::operator==(const Key& other) const
{
    return texture == other.texture && scaleX == other.scaleX && offsetX == other.offsetX &&
           scaleY == other.scaleY && offsetY == other.offsetY && smooth == other.smooth &&
           extent.left == other.extent.left && extent.top == other.extent.top &&
           extent.right == other.extent.right && extent.bottom == other.extent.bottom;
}

std::size_t StretchedCopies::KeyHash::operator()(const Key& key) const
{
    std::size_t seed = std::hash<const void*>()(key.texture);
    for (const double value : {key.scaleX, key.offsetX, key.scaleY, key.offsetY}) {
        seed = mixed(seed, std::bit_cast<std::uint64_t>(value));
    }
    for (const int value : {key.extent.left, key.extent.top, key.extent.right, key.extent.bottom}) {
        seed = mixed(seed, static_cast<std::size_t>(value));
    }
    return mixed(seed, key.smooth ? 1 : 0);
}

StretchedCopies::Key StretchedCopies::keyOf(const PixelDraw& draw)
{
    const Matrix& toSource = draw.toSource();
    return {draw.texture()->alive.get(),
            toSource.a,
            toSource.tx,
            toSource.d,
            toSource.ty,
            draw.smooth(),
            draw.extent()};
}

StretchedCopy* StretchedCopies::copyFor(const PixelDraw& draw)
{
    const Key key = keyOf(draw);
    auto [found, added] = m_entries.try_emplace(key);
    Entry& entry = found->second;
    if (added) {
        entry.texture = draw.texture()->alive;
        entry.firstFrame = m_frame;
    }
    entry.lastFrame = m_frame;
    if (!entry.copy && entry.firstFrame < m_frame) {
        const std::size_t bytes = static_cast<std::size_t>(key.extent.area()) * sizeof(std::uint32_t);
        if (makeRoomFor(bytes)) {
            entry.copy = std::make_unique<StretchedCopy>(key.extent, m_store);
            entry.bytes = bytes;
            m_bytes += bytes;
        }
    }
    return entry.copy.get();
}

bool StretchedCopies::makeRoomFor(std::size_t bytes)
{
    if (bytes > m_budget) {
        return false;
    }
    while (m_bytes + bytes > m_budget) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->second.copy && it->second.lastFrame < m_frame &&
                (oldest == m_entries.end() || it->second.lastFrame < oldest->second.lastFrame)) {
                oldest = it;
            }
        }
        if (oldest == m_entries.end()) {
            return false;
        }
        m_bytes -= oldest->second.bytes;
        m_entries.erase(oldest);
    }
    return true;
}

void StretchedCopies::endFrame()
{
    // A drawing seen once and not again for a few frames is moving, or gone; a copy unused for longer is
    // gone.
    std::erase_if(m_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const std::uint64_t kept = entry.copy ? UNUSED_FRAMES : SEEN_FRAMES;
        const bool gives = entry.texture.expired() || entry.lastFrame + kept <= m_frame;
        if (gives) {
            m_bytes -= entry.bytes;
        }
        return gives;
    });
    // From now on a copy counts only the rows that were made.
    for (auto& [key, entry] : m_entries) {
        if (entry.copy) {
            m_bytes -= entry.bytes;
            entry.bytes = entry.copy->madeBytes();
            m_bytes += entry.bytes;
        }
    }
    m_store.keepAtMost(m_budget - std::min(m_bytes, m_budget));
    ++m_frame;
}

void StretchedCopies::setTargetSize(int width, int height)
{
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    m_entries.clear();
    m_store.keepAtMost(0);
    m_bytes = 0;
    m_budget = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) *
               BYTES_A_PIXEL;
}

} // namespace plumwick
