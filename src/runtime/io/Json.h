#pragma once

#include "runtime/io/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// Nothing for malformed text, and for nesting or objects so large that they would crash or stall the game.
std::optional<Json> parseJson(std::string_view text);

// On one line. Bytes that are no UTF-8 are replaced rather than refused.
std::string toJsonText(const Json& value);

} // namespace plumwick
