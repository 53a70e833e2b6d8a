#pragma once

#include <functional>
#include <string_view>

namespace plumwick {

// Writes one line to standard error, for a fault that a developer should see whatever the log setting.
void reportProblem(std::string_view text);

// Runs a handler. An exception that escapes it is counted and reported, and the game goes on.
void runGuarded(const std::function<void()>& handler);

} // namespace plumwick
