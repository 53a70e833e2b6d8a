// Seeded random choices that come out the same with every standard library, which the standard
// distributions and std::shuffle do not promise.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace plumwick::levels {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    std::size_t below(std::size_t limit) { return m_engine() % limit; }
    bool oneIn(std::size_t chances) { return below(chances) == 0; }

    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::mt19937 m_engine;
};

} // namespace plumwick::levels
