#pragma once

#include "runtime/io/Request.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace plumwick {

// One named argument of a call to a web service: a text, a number, or a list of those.
struct WSParam {
    using Scalar = std::variant<std::string, double>;
    using List = std::vector<Scalar>;

    WSParam(std::string_view key, std::string_view text) : name(key), value(Scalar(std::string(text))) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> WSParam(std::string_view key, Number number)
        : name(key), value(Scalar(static_cast<double>(number)))
    {}
    WSParam(std::string_view key, List list) : name(key), value(std::move(list)) {}

    // Whether a number is an integer that a double holds exactly.
    static bool isWhole(double number);

    // The elements of a list are joined by commas.
    std::string text() const;

    std::string name;
    std::variant<Scalar, List> value;
};

using WSParams = std::vector<WSParam>;

// The form that holds the given fields and then the parameters. A list becomes the fields "name[0]",
// "name[1]" and so on, and a later field replaces an earlier one of its name.
FormFields buildForm(FormFields fields, const WSParams& params);

} // namespace plumwick
