#pragma once

#include "runtime/core/Owner.h"

#include <cstdint>

namespace plumwick {

// A small random generator that repeats from its seed. It is an owner only so that an alias can name it.
class CRandom : public Owner {
public:
    std::uint32_t seed() const { return m_seed; }
    // Keeps the low 32 bits.
    void setSeed(std::uint64_t seed) { m_seed = static_cast<std::uint32_t>(seed); }

    // In [0, 1).
    double rand();
    // Both ends included.
    int randInt(int min = 0, int max = 1);

private:
    std::uint32_t m_seed = 1;
};

} // namespace plumwick
