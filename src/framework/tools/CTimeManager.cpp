/*
 * Extrapolates the server's time from the application's millisecond clock: told 1000, it answers
 * 1002 after 2500 ms.
 */
#include "framework/tools/CTimeManager.h"

#include "runtime/Application.h"

#include <fmt/format.h>

#include <cmath>

namespace plumwick {

void CTimeManager::setServerTime(double seconds)
{
    // The time comes from outside, and must fit the integer that `getTime` gives.
    constexpr double LIMIT = 1e15;

    // NaN fails this comparison too, so it never reaches the integer cast.
    if (std::abs(seconds) < LIMIT) {
        m_serverTime = seconds;
        m_synchronisedAt = app().milliseconds();
    }
}

std::int64_t CTimeManager::getTime() const
{
    return static_cast<std::int64_t>(m_serverTime + (app().milliseconds() - m_synchronisedAt) / 1000);
}

std::string CTimeManager::formatTime(int seconds)
{
    // 3723 gives 1 hour, 62 % 60 = 2 minutes and 3 seconds.
    const int hours = seconds / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours != 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

} // namespace plumwick
