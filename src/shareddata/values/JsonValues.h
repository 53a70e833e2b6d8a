#pragma once

#include "runtime/io/JsonFwd.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// Members of saved objects and of replies. Nothing here throws: a member that is missing, of the wrong type
// or out of range gives nothing, and so does an `object` that is no object.

// JSON's null, an empty object and an empty list stand for "nothing", so that calls can be nested.
const Json& memberAt(const Json& object, std::string_view key);
const Json& objectAt(const Json& object, std::string_view key);
const Json& listAt(const Json& object, std::string_view key);

std::optional<std::string> textAt(const Json& object, std::string_view key);
std::optional<double> numberAt(const Json& object, std::string_view key);
// With its fraction cut.
std::optional<int> intAt(const Json& object, std::string_view key, int min = std::numeric_limits<int>::min(),
                         int max = std::numeric_limits<int>::max());
// A date text in local time, as milliseconds since 1970.
std::optional<double> dateAt(const Json& object, std::string_view key);

// Writes a whole number as 40 rather than 40.0.
Json plainNumber(double number);

} // namespace plumwick
