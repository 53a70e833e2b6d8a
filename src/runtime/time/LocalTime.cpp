/*
 * Converts between seconds, calendar fields and text, and leaves the rules of the time zone to the
 * C library.
 */
#include "runtime/time/LocalTime.h"

#include "runtime/core/Words.h"

#include <fmt/format.h>

#include <ctime>

namespace plumwick {
namespace {

constexpr int TM_FIRST_YEAR = 1900;

} // namespace

LocalTime LocalTime::fromSeconds(std::int64_t secondsSince1970)
{
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm fields{};
    // The bound lets 1900 be added without overflowing an int. In both cases the result is the
    // default, the start of 1970.
    if (localtime_r(&time, &fields) == nullptr || fields.tm_year > 1'000'000) {
        return {};
    }
    return {fields.tm_year + TM_FIRST_YEAR,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec,
            fields.tm_wday};
}

std::optional<LocalTime> LocalTime::parse(std::string_view text)
{
    const auto words = splitWords(text, "- :");
    if (words.size() != 6) {
        return std::nullopt;
    }
    // A word that is no whole number becomes -1, which every range below refuses.
    const auto field = [&](std::size_t index) { return parseWhole(words[index]).value_or(-1); };
    const LocalTime time{field(0), field(1), field(2), field(3), field(4), field(5)};
    const bool dateIsSound = time.year >= 0 && time.year <= 9999 && time.month >= 1 && time.month <= 12 &&
                             time.day >= 1 && time.day <= 31;
    const bool timeIsSound = time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
                             time.second >= 0 && time.second <= 60;
    // Writing the fields back refuses other spellings, such as "2015-6-22 16:18:16". A 31st passes
    // in any month; toSeconds carries 2015-02-31 over to 3 March.
    if (!dateIsSound || !timeIsSound || time.toString() != text) {
        return std::nullopt;
    }
    return time;
}

std::int64_t LocalTime::toSeconds() const
{
    std::tm fields{};
    fields.tm_year = year - TM_FIRST_YEAR;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Lets the library find out whether summer time applies at that moment.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::string LocalTime::toString() const
{
    // parse compares its input with this exact format, so a change here changes what it accepts.
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

} // namespace plumwick
