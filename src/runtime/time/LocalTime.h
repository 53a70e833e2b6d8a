#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// A moment on the device's calendar, in its time zone.
struct LocalTime {
    int year = 1970;
    // From 1.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // 0 is Sunday. Filled by `fromSeconds`, and not read.
    int weekday = 4;

    static LocalTime fromSeconds(std::int64_t secondsSince1970);
    // Reads "2015-06-22 16:18:16" and nothing else.
    static std::optional<LocalTime> parse(std::string_view text);

    // Fields beyond their range carry over, so the 32nd of January is the 1st of February.
    std::int64_t toSeconds() const;
    std::string toString() const;
};

} // namespace plumwick
