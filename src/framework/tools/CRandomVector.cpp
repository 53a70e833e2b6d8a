/*
 * Hands out each index once by flagging those taken; the random draw only chooses where the search
 * for a free one starts.
 */
#include "framework/tools/CRandomVector.h"

#include "runtime/Application.h"

#include <algorithm>

namespace plumwick {

CRandomVector::CRandomVector(int count, std::uint32_t seed)
    : m_taken(static_cast<std::size_t>(std::max(count, 0)))
{
    m_random.setSeed(seed != 0 ? seed : static_cast<std::uint64_t>(app().milliseconds()));
}

int CRandomVector::rand()
{
    const int count = static_cast<int>(m_taken.size());
    const int drawn = m_random.randInt(0, count - 1);
    for (int offset = 0; offset < count; ++offset) {
        // Wraps round, so every index is tried once: with 5 indices and a draw of 3, the order is
        // 3, 4, 0, 1, 2.
        const int index = (drawn + offset) % count;
        if (!m_taken[index]) {
            m_taken[index] = true;
            return index;
        }
    }
    return -1;
}

void CRandomVector::resetRandom()
{
    // Frees all indices but leaves the generator where it is, so the next round usually differs.
    m_taken.assign(m_taken.size(), false);
}

void CRandomVector::changeBooleanInVector(int index)
{
    if (index >= 0 && index < std::ssize(m_taken)) {
        m_taken[index] = true;
    }
}

} // namespace plumwick
