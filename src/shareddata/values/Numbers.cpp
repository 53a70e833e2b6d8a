#include "shareddata/values/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace plumwick {

namespace {

constexpr double LOWEST_INT = std::numeric_limits<int>::min();
constexpr double HIGHEST_INT = std::numeric_limits<int>::max();

} // namespace

std::optional<double> toNumber(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    double number = 0;
    const auto result = std::from_chars(text.data() + first, end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> toWholeNumber(std::string_view text)
{
    const auto number = toNumber(text);
    return number && fitsInt(*number) ? std::optional(wholePart(*number)) : std::nullopt;
}

int wholePart(double number)
{
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, LOWEST_INT, HIGHEST_INT));
}

bool fitsInt(double number)
{
    return number >= LOWEST_INT && number <= HIGHEST_INT;
}

} // namespace plumwick
