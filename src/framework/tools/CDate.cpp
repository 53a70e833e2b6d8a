/*
 * Reads the application's clock in whole seconds and writes dates and durations as texts. The
 * delayed methods build on the plain ones and add the class-wide delay at each call, so changing
 * it affects later calls at once. Durations are split into units by integer division and
 * remainder.
 */
#include "framework/tools/CDate.h"

#include "runtime/Application.h"
#include "runtime/time/LocalTime.h"

#include <fmt/format.h>

namespace plumwick {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

} // namespace

std::string CDate::formatTime(std::int64_t seconds)
{
    return LocalTime::fromSeconds(seconds).toString();
}

std::int64_t CDate::getCurrentDateInSeconds()
{
    return app().now() / 1000;
}

std::int64_t CDate::getCurrentDateInSecondsWithDelay()
{
    return getCurrentDateInSeconds() + *DELAY;
}

std::string CDate::getCurrentFormattedDateInSecondsWithDelay()
{
    return formatTime(getCurrentDateInSecondsWithDelay());
}

std::string CDate::convertSecondsToHHMMSS(int seconds, std::string_view style)
{
    const bool normal = style == "normal";
    const int hours = seconds / HOUR;
    const int minutes = seconds % HOUR / MINUTE;
    const int rest = seconds % MINUTE;

    std::string text;
    if (hours > 0) {
        text += fmt::format("{}h ", hours);
    }
    // Zero minutes are written only between hours and seconds: 3605 gives "1h 00 min 05 s", but
    // 3600 gives "1h 00 s".
    if (minutes > 0 || (hours > 0 && rest > 0)) {
        text += fmt::format("{:02}{}", minutes, normal ? "m " : " min ");
    }
    // The remainder is below zero only for a negative duration, so -5 gives an empty text.
    if (rest >= 0) {
        text += fmt::format("{:02}{}", rest, normal ? "s" : " s");
    }
    return text;
}

std::string CDate::convertSecondsToDDHHMMSS(int seconds, std::string_view language)
{
    const bool french = language == "FR";

    std::string text;
    if (seconds >= DAY) {
        text += fmt::format("{} {} ", seconds / DAY, french ? "j" : "d");
    }
    // The tests use the whole duration, so every unit below the largest one appears: 86400 gives
    // "1 d 00 h  00 min  00 s ".
    if (seconds >= HOUR) {
        text += fmt::format("{:02} h  ", seconds % DAY / HOUR);
    }
    if (seconds >= MINUTE) {
        text += fmt::format("{:02} {}  ", seconds % HOUR / MINUTE, french ? "m" : "min");
    }
    return text + fmt::format("{:02} s ", seconds % MINUTE);
}

} // namespace plumwick
