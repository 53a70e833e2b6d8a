#pragma once

#include "runtime/core/ClassWide.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plumwick {

// The calendar's time, and dates and durations as texts. Times are whole seconds since 1970.
class CDate {
public:
    // The seconds that the two operations "WithDelay" add.
    static inline ClassWide<int> DELAY{0};

    // In local time, such as "2015-06-22 16:18:16".
    static std::string formatTime(std::int64_t seconds);
    static std::int64_t getCurrentDateInSeconds();
    static std::int64_t getCurrentDateInSecondsWithDelay();
    static std::string getCurrentFormattedDateInSecondsWithDelay();

    // "1h 02 min 03 s", or in the style "normal" "1h 02m 03s".
    static std::string convertSecondsToHHMMSS(int seconds, std::string_view style = "long");
    // "1 d 02 h  03 min  04 s ", or for the language "FR" "1 j 02 h  03 m  04 s ".
    static std::string convertSecondsToDDHHMMSS(int seconds, std::string_view language = "EN");
};

} // namespace plumwick
