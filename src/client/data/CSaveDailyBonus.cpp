/*
 * Keeps the moment of the last bonus as local-time text, which harvest writes and the other
 * methods parse again.
 */
#include "client/data/CSaveDailyBonus.h"

#include "runtime/Application.h"
#include "runtime/io/Json.h"
#include "runtime/time/LocalTime.h"
#include "shareddata/values/JsonValues.h"

#include <tuple>

namespace plumwick {

namespace {

LocalTime now()
{
    // The application's clock counts milliseconds, while LocalTime wants seconds.
    return LocalTime::fromSeconds(app().now() / 1000);
}

auto calendarDay(const LocalTime& time)
{
    return std::tuple(time.year, time.month, time.day);
}

} // namespace

std::optional<CSaveDailyBonus> CSaveDailyBonus::fromObjectWS(const Json& saved)
{
    const std::string date = textAt(saved, "date").value_or("");
    return LocalTime::parse(date) ? std::optional(CSaveDailyBonus{date}) : std::nullopt;
}

Json CSaveDailyBonus::getObject() const
{
    return {{"date", date}};
}

void CSaveDailyBonus::harvest()
{
    date = now().toString();
}

bool CSaveDailyBonus::compareDate() const
{
    const auto taken = LocalTime::parse(date);
    // Days are compared, not elapsed hours: a bonus taken at 23:59 is due again at 00:01. A date
    // that cannot be parsed counts as never taken.
    return !taken || calendarDay(now()) > calendarDay(*taken);
}

} // namespace plumwick
