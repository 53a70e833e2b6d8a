#pragma once

#include "framework/tools/Texts.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plumwick {

// A pattern in a dictionary text, such as "[VALUE]", and the text or number that takes its place.
struct Replacement {
    Replacement(std::string_view marker, std::string_view text) : pattern(marker), value(text) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Replacement(std::string_view marker, Number number)
        : pattern(marker), value(decimalText(static_cast<double>(number)))
    {}

    std::string pattern;
    std::string value;
};

using Replacements = std::vector<Replacement>;

} // namespace plumwick
