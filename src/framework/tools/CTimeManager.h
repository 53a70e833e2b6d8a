#pragma once

#include "runtime/core/Singles.h"

#include <cstdint>
#include <string>

namespace plumwick {

// The server's clock, which runs on from the last time that the server told it.
class CTimeManager {
public:
    static CTimeManager& getInstance() { return single<CTimeManager>(); }

    // In seconds since 1970. A value that can be no such time is ignored.
    void setServerTime(double seconds);
    // In whole seconds; before the server has told its time, those since the application started.
    std::int64_t getTime() const;

    // "01:02:03", or "02:03" when the hours are 0.
    static std::string formatTime(int seconds);

private:
    double m_serverTime = 0;
    double m_synchronisedAt = 0;
};

} // namespace plumwick
