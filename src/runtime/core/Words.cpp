/*
 * Splits text into views and parses numbers without regard to locale. A number must fill the whole
 * text, with no blanks trimmed.
 */
#include "runtime/core/Words.h"

#include <charconv>
#include <cmath>

namespace plumwick {
namespace {

template <class Number>
std::optional<Number> parseAll(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // "12px" stops before the end and is refused, as is a number too large for its type, which
    // sets the error code.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last word `end` is npos; the length is then too large and is cut to what
        // remains, and the next search finds nothing.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<double> parseFinite(std::string_view text)
{
    const auto number = parseAll<double>(text);
    // The parser also accepts "inf" and "nan", which must not get through.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parseWhole(std::string_view text)
{
    return parseAll<int>(text);
}

} // namespace plumwick
