#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Singles.h"
#include "runtime/time/Timers.h"

#include <cstdint>
#include <map>

namespace plumwick {

// Runs repeated calls on a shared tick of 200 milliseconds, in the order in which they were added. A period
// is rounded up to whole ticks. An entry ends with its callback's owner, and an id that names no entry does
// nothing and answers 0.
//
//     m_timer = CTimer::getInstance().addTimer(1000, CTimer::ENDLESS, {this, [this] { countDown(); }});
class CTimer : public Owner {
public:
    // From 1, and never given twice.
    using Id = std::uint32_t;

    static constexpr double TIME_STEP = 200;
    static constexpr int ENDLESS = -1;

    static CTimer& getInstance() { return single<CTimer>(); }

    // Fires `count` times: once for 0, and until it is removed for a negative count. `onStep` is called at
    // every tick but that of the last firing.
    Id addTimer(double delay, int count, Callback<> onFire, Callback<> onStep = {});
    void removeTimer(Id id);
    // The full period starts again.
    void resetTimer(Id id);
    void changeDelay(Id id, int delay);
    // Replaces the firing call, and with it the arguments that it has captured.
    void changeParams(Id id, Callback<> onFire);

    // In milliseconds, until the last firing.
    double timeRemaining(Id id) const;
    // The ticks that have passed since the last firing or reset.
    int stepRemaining(Id id) const;
    // Inside a firing, those left after it.
    int countRemaining(Id id) const;

    // Stops the tick for good.
    void clean();

private:
    struct Entry {
        double delay = 0;
        int count = 0;
        int numStep = 0;
        Callback<> onFire;
        Callback<> onStep;
    };

    const Entry* find(Id id) const;
    Entry* find(Id id);
    void tick();
    void visit(Id id);
    void stopTicking();

    std::map<Id, Entry> m_entries;
    Id m_lastId = 0;
    Timers::Id m_ticker = 0;
    bool m_cleaned = false;
};

} // namespace plumwick
