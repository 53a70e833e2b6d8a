#include "framework/tools/Texts.h"

#include "runtime/core/Words.h"
#include "runtime/io/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plumwick {

namespace {

// Turns the alphabet that starts at one letter into the one that starts at another.
std::string withLettersMoved(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& character : result) {
        if (character >= from && character <= from + ('z' - 'a')) {
            character = static_cast<char>(character - from + to);
        }
    }
    return result;
}

} // namespace

std::optional<double> finiteNumberIn(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";

    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return parseFinite(text);
}

int cutToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int cutToInt(std::string_view text)
{
    return cutToInt(finiteNumberIn(text).value_or(0));
}

std::string decimalText(double value)
{
    // Zero has a sign, which nobody wants to read.
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string plainText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : toJsonText(value);
}

std::string lowerCased(std::string_view text)
{
    return withLettersMoved(text, 'A', 'a');
}

std::string upperCased(std::string_view text)
{
    return withLettersMoved(text, 'a', 'A');
}

std::vector<std::string> splitAt(std::string_view text, char separator)
{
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
