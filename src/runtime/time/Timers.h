#pragma once

#include "runtime/core/Callback.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plumwick {

class Clock;

// Calls made after a time on the host's clock, each in a turn of its own. They go on while frames stand
// still.
class Timers {
public:
    // Never 0, and never given twice.
    using Id = std::uint64_t;

    explicit Timers(const Clock& clock) : m_clock(clock) {}

    Id after(double milliseconds, Callback<> call);
    Id every(double milliseconds, Callback<> call);
    // As soon as the present turn is over: how a service answers that has its answer at hand.
    Id soon(Callback<> call) { return after(0, std::move(call)); }
    void cancel(Id id);

    // For the application: when the next call is due, and the earliest one that is due now.
    std::optional<double> nextDue() const;
    std::optional<Callback<>> takeDue();

private:
    struct Entry {
        Id id = 0;
        double due = 0;
        std::optional<double> period;
        Callback<> call;
    };

    const Clock& m_clock;
    std::vector<Entry> m_entries;
    Id m_lastId = 0;
};

} // namespace plumwick
