#pragma once

#include "framework/tools/CRandom.h"

#include <cstdint>
#include <vector>

namespace plumwick {

// Draws the indices from 0 to count - 1 without repetition. A draw that hits a taken index moves up to the
// next free one, so the indices are not equally likely once some are taken.
class CRandomVector {
public:
    // The seed 0 stands for the milliseconds since the application started.
    explicit CRandomVector(int count, std::uint32_t seed = 0);

    // -1 once every index is taken.
    int rand();
    void resetRandom();
    void setSeed(std::uint32_t seed) { m_random.setSeed(seed); }
    // Marks an index as taken.
    void changeBooleanInVector(int index);

private:
    std::vector<bool> m_taken;
    CRandom m_random;
};

} // namespace plumwick
