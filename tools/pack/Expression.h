#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plumwick {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces every "{expression}" in the text by its value (docs/movies.md). Throws std::runtime_error.
std::string substitute(std::string_view text, const Variables& variables);

// Anything but "", "0" and "false".
bool isTrue(std::string_view value);

} // namespace plumwick
