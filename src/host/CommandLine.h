#pragma once

#include "runtime/Options.h"

#include <cstdint>
#include <optional>

namespace plumwick {

// The options of the game and of the driver (README.md), checked and completed with their defaults.
struct CommandLine {
    enum class Program { GAME, DRIVER };

    static constexpr int BAD_USAGE = 2;

    // Nothing after "--help" has been answered. Throws std::runtime_error, with one line for the user, on a
    // bad option, configuration or data directory.
    static std::optional<CommandLine> parse(int argc, const char* const* argv, Program program);

    Options options;
    // Where the calendar starts, in milliseconds since 1970.
    std::int64_t now = 0;
};

// "../data" from the running program.
std::string defaultDataDirectory();

} // namespace plumwick
