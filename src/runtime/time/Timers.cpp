/*
 * Keeps timers in an unsorted list and hands out the call of the earliest one that is due, without
 * running it. takeDue gives one call at a time, and nothing once no timer is due.
 */
#include "runtime/time/Timers.h"

#include "runtime/platform/Clock.h"

#include <algorithm>

namespace plumwick {
namespace {

// Thirtieths of a second do not add up exactly.
constexpr double TOLERANCE_MS = 1e-6;
// A period of 0 would be due again at once, without end.
constexpr double SHORTEST_PERIOD_MS = 1;

} // namespace

Timers::Id Timers::after(double milliseconds, Callback<> call)
{
    m_entries.push_back(
        {++m_lastId, m_clock.milliseconds() + std::max(milliseconds, 0.0), {}, std::move(call)});
    return m_lastId;
}

Timers::Id Timers::every(double milliseconds, Callback<> call)
{
    const double period = std::max(milliseconds, SHORTEST_PERIOD_MS);
    const Id id = after(period, std::move(call));
    // The entry that after has just added is the one at the back.
    m_entries.back().period = period;
    return id;
}

void Timers::cancel(Id id)
{
    std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
}

std::optional<double> Timers::nextDue() const
{
    const auto first = std::ranges::min_element(m_entries, {}, &Entry::due);
    return first == m_entries.end() ? std::nullopt : std::optional(first->due);
}

std::optional<Callback<>> Timers::takeDue()
{
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.call; });
    const double now = m_clock.milliseconds();
    // Of timers due at the same time, the one set first goes first, as min_element returns the
    // first of equals.
    const auto first = std::ranges::min_element(m_entries, {}, &Entry::due);
    if (first == m_entries.end() || first->due > now + TOLERANCE_MS) {
        return std::nullopt;
    }
    Callback<> call = first->call;
    if (!first->period) {
        m_entries.erase(first);
    } else if (first->due + *first->period > now) {
        // Counts from the due time, so lateness does not add up: due at 1000 with period 100 and
        // taken at 1030, the next is 1100. Taken at 1250, it would be 1350.
        first->due += *first->period;
    } else {
        // After a stall, the missed ticks are dropped rather than rushed.
        first->due = now + *first->period;
    }
    return call;
}

} // namespace plumwick
