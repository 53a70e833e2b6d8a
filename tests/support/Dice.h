#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace plumwick {

// A number that lengthens or varies a test when it is run by hand.
inline int numberFromEnvironment(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    return text != nullptr ? std::stoi(text) : fallback;
}

// The chance in a test. Its throws depend only on PLUMWICK_SEED and on `stream`, with any standard library.
class Dice {
public:
    explicit Dice(int stream = 0)
    {
        std::seed_seq seeds{numberFromEnvironment("PLUMWICK_SEED", 1), stream};
        m_engine.seed(seeds);
    }

    std::size_t below(std::size_t limit) { return m_engine() % limit; }
    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class Range>
    decltype(auto) oneOf(Range& range)
    {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
    }

    template <class Value>
    Value oneOf(std::initializer_list<Value> values)
    {
        return std::data(values)[below(values.size())];
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace plumwick
