/*
 * Turns numbers and texts into an int only where the value fits one.
 */
#include "shareddata/values/Numbers.h"

#include <limits>

namespace plumwick {

bool fitsInt(double number)
{
    // NaN fails both comparisons, and 2147483647.5 is refused although its cut would fit.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::optional<int> toWholeNumber(std::string_view text)
{
    const auto number = finiteNumberIn(text);
    return number && fitsInt(*number) ? std::optional(cutToInt(*number)) : std::nullopt;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view text)
{
    return text.starts_with(prefix) ? toWholeNumber(text.substr(prefix.size())) : std::nullopt;
}

} // namespace plumwick
