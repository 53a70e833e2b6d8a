#pragma once

#include "runtime/graphics/Geometry.h"

#include <string_view>

namespace plumwick {

// The rest of a command line, taken from the front. What is missing or malformed throws std::runtime_error.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) {}

    // "" when there is none left.
    std::string_view word();
    double number();

    // Each of these must be the last thing on the line.
    int count();
    Point point();
    // Everything after the one space that follows the last word.
    std::string_view remainder();
    void end();

private:
    std::string_view m_rest;
};

} // namespace plumwick
