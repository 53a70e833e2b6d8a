#pragma once

#include <cstdint>

namespace plumwick {

// The host's sense of time: the real one in a window, a virtual one under the driver.
class Clock {
public:
    virtual ~Clock() = default;

    // Since the application started. Never runs backwards.
    virtual double milliseconds() const = 0;
    // The calendar: milliseconds since 1970.
    virtual std::int64_t now() const = 0;
};

} // namespace plumwick
