#include "framework/tools/Texts.h"

#include "runtime/io/Json.h"

#include <fmt/format.h>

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

} // namespace plumwick
