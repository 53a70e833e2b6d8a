/*
 * Keeps entries in a map by id and advances them all from one repeating application timer.
 * `addTimer` starts that ticker when it is not running, and `tick` stops it once no entry is left.
 * `visit` counts an entry's ticks, fires it when they cover its delay, and removes it when its
 * count is used up.
 */
#include "framework/tools/CTimer.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"

namespace plumwick {

CTimer::Id CTimer::addTimer(double delay, int count, Callback<> onFire, Callback<> onStep)
{
    m_entries[++m_lastId] = {
        .delay = delay, .count = count, .onFire = std::move(onFire), .onStep = std::move(onStep)};
    if (m_ticker == 0 && !m_cleaned) {
        m_ticker = app().timers().every(TIME_STEP, {this, [this] { tick(); }});
    }
    return m_lastId;
}

void CTimer::removeTimer(Id id)
{
    m_entries.erase(id);
}

void CTimer::resetTimer(Id id)
{
    if (Entry* entry = find(id)) {
        entry->numStep = 0;
    }
}

void CTimer::changeDelay(Id id, int delay)
{
    if (Entry* entry = find(id)) {
        entry->delay = delay;
    }
}

void CTimer::changeParams(Id id, Callback<> onFire)
{
    if (Entry* entry = find(id)) {
        entry->onFire = std::move(onFire);
    }
}

double CTimer::timeRemaining(Id id) const
{
    const Entry* entry = find(id);
    // With a count of 3, a delay of 1000 and 2 ticks passed, 3000 - 400 leaves 2600.
    return entry != nullptr ? entry->count * entry->delay - entry->numStep * TIME_STEP : 0;
}

int CTimer::stepRemaining(Id id) const
{
    const Entry* entry = find(id);
    return entry != nullptr ? entry->numStep : 0;
}

int CTimer::countRemaining(Id id) const
{
    const Entry* entry = find(id);
    return entry != nullptr ? entry->count : 0;
}

void CTimer::clean()
{
    stopTicking();
    // Keeps `addTimer` from starting the ticker again; entries added later get an id but never
    // fire.
    m_cleaned = true;
}

const CTimer::Entry* CTimer::find(Id id) const
{
    const auto found = m_entries.find(id);
    return found != m_entries.end() ? &found->second : nullptr;
}

CTimer::Entry* CTimer::find(Id id)
{
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

void CTimer::tick()
{
    // An entry goes only when both of its callbacks are gone.
    std::erase_if(m_entries, [](const auto& item) { return !item.second.onFire && !item.second.onStep; });
    if (m_entries.empty()) {
        stopTicking();
        return;
    }
    // Ids grow, so walking by id keeps the order whatever the callbacks add and remove.
    for (auto next = m_entries.begin(); next != m_entries.end();) {
        const Id id = next->first;
        visit(id);
        // Looked up afresh, since callbacks may have erased entries. One added meanwhile has a
        // higher id and is visited in this same tick.
        next = m_entries.upper_bound(id);
    }
}

void CTimer::visit(Id id)
{
    Entry* entry = find(id);
    ++entry->numStep;
    // A delay of 500 fires on the third tick, as 3 * 200 >= 500.
    if (entry->numStep * TIME_STEP >= entry->delay) {
        // Counted down before the call, so that `countRemaining` is right inside it. A count of 0
        // stays 0 and ends after one firing; a negative one never changes.
        if (entry->count >= 1) {
            --entry->count;
        }
        runGuarded(entry->onFire);

        // The callback may have removed its own entry.
        entry = find(id);
        if (entry == nullptr || entry->count == 0) {
            removeTimer(id);
            return;
        }
        entry->numStep = 0;
    }
    if (entry->onStep) {
        runGuarded(entry->onStep);
    }
}

void CTimer::stopTicking()
{
    app().timers().cancel(m_ticker);
    m_ticker = 0;
}

} // namespace plumwick
