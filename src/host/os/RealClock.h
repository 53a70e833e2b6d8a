/*
 * Tells two times: milliseconds since this object was made, which do not jump when the machine's
 * time is set, and milliseconds since 1970, which follow such a change.
 */
#pragma once

#include "runtime/platform/Clock.h"

#include <chrono>

namespace plumwick {

// The machine's own time.
class RealClock : public Clock {
public:
    double milliseconds() const override
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }

    std::int64_t now() const override
    {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace plumwick
