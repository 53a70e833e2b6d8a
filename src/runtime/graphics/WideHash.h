#pragma once

#include <bit>
#include <cstdint>

namespace plumwick {

// Two hashes of 64 bits of the same values, worked out apart, so that two different sequences of values give
// the same pair too rarely to matter, and the pair may stand for what it was taken of.
class WideHash {
public:
    WideHash& add(std::uint64_t value)
    {
        m_low = mixed(m_low ^ value, 0x9E3779B97F4A7C15ULL);
        m_high = mixed(m_high + value, 0xC2B2AE3D27D4EB4FULL);
        return *this;
    }
    WideHash& add(double value) { return add(std::bit_cast<std::uint64_t>(value)); }
    WideHash& add(int value) { return add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    WideHash& add(const WideHash& other) { return add(other.m_low).add(other.m_high); }

    std::uint64_t low() const { return m_low; }
    bool operator==(const WideHash& other) const = default;

private:
    static std::uint64_t mixed(std::uint64_t value, std::uint64_t step)
    {
        value += step;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
        return value ^ (value >> 31);
    }

    std::uint64_t m_low = 0x243F6A8885A308D3ULL;
    std::uint64_t m_high = 0x13198A2E03707344ULL;
};

} // namespace plumwick
