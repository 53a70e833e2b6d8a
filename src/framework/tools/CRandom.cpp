/*
 * Draws numbers with a linear congruential generator whose seed is its whole state, so setting the
 * seed restarts the sequence.
 */
#include "framework/tools/CRandom.h"

#include "framework/tools/Texts.h"

namespace plumwick {

double CRandom::rand()
{
    constexpr std::uint64_t MULTIPLIER = 9301;
    constexpr std::uint64_t INCREMENT = 49297;
    constexpr std::uint64_t MODULUS = 233280;

    setSeed((m_seed * MULTIPLIER + INCREMENT) % MODULUS);
    return static_cast<double>(m_seed) / MODULUS;
}

int CRandom::randInt(int min, int max)
{
    // Adding 1.0 makes the sum a double, so the largest int cannot overflow.
    return cutToInt(min + rand() * (max + 1.0 - min));
}

} // namespace plumwick
