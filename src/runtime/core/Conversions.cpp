/*
 * Trims outside text before handing it to the strict parser, then cuts the number to an int if
 * asked. Text that is no number, or is blank, ends up as 0 there.
 */
#include "runtime/core/Conversions.h"

#include "runtime/core/Words.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plumwick {

std::optional<double> finiteNumberIn(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";

    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    // The parser takes no leading plus, so "+5" is read as "5". "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return parseFinite(text);
}

int cutToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined outside int's range: 1e10 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int cutToInt(std::string_view text)
{
    return cutToInt(finiteNumberIn(text).value_or(0));
}

std::vector<std::string> splitAt(std::string_view text, char separator)
{
    // One piece exists from the start, so empty text gives one empty piece and "a," gives "a" and
    // "".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

} // namespace plumwick
