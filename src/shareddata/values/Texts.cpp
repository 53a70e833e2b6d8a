/*
 * Splits packed texts at semicolons and reads the number behind a prefix.
 */
#include "shareddata/values/Texts.h"

#include "shareddata/values/Numbers.h"

namespace plumwick {

std::vector<std::string> splitFields(std::string_view text)
{
    std::vector<std::string> fields(1);
    for (const char character : text) {
        if (character == ';') {
            // Each separator opens a field, so "a;;b" gives three and "a;" ends with an empty one.
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view text)
{
    return text.starts_with(prefix) ? toWholeNumber(text.substr(prefix.size())) : std::nullopt;
}

} // namespace plumwick
