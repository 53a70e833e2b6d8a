/*
 * Reads attributes as text or numbers, with lenient readers that substitute a default and one
 * strict reader that throws.
 */
#include "shareddata/values/XmlValues.h"

#include "shareddata/values/Numbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plumwick {

std::string textAttribute(XmlNode element, const char* name, std::string_view fallback)
{
    const auto attribute = element.attribute(name);
    return std::string(attribute.empty() ? fallback : attribute.value());
}

double realAttribute(XmlNode element, const char* name)
{
    return finiteNumberIn(element.attribute(name).value()).value_or(0);
}

int intAttribute(XmlNode element, const char* name, int fallback)
{
    const auto attribute = element.attribute(name);
    // Text that is present but no number, or too large for an int, gives 0 even where the fallback
    // is 6.
    return attribute.empty() ? fallback : toWholeNumber(attribute.value()).value_or(0);
}

int requiredIntAttribute(XmlNode element, const char* name, int min, int max)
{
    const char* text = element.attribute(name).value();
    const auto number = toWholeNumber(text);
    // Tested first for no number, so that the range tests only read a value that exists.
    if (!number || *number < min || *number > max) {
        throw std::runtime_error(
            fmt::format(R"(<{} {}="{}"> is no number from {} to {})", element.name(), name, text, min, max));
    }
    return *number;
}

} // namespace plumwick
