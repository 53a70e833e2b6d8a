#pragma once

#include "runtime/io/JsonFwd.h"

#include <functional>
#include <string>
#include <string_view>

namespace plumwick {

class Arguments;
class HeadlessGame;

// Carries out the driver's commands (docs/driver.md) on a game.
class Driver {
public:
    explicit Driver(HeadlessGame& game) : m_game(game) {}

    // Gives the answer: one line of JSON, without its line break.
    std::string run(std::string_view line);

private:
    // These give false for a command that is not theirs.
    bool passTime(std::string_view command, Arguments& arguments, Json& answer);
    bool giveInput(std::string_view command, Arguments& arguments);
    bool changeWorld(std::string_view command, Arguments& arguments);
    bool observe(std::string_view command, Arguments& arguments, Json& answer);

    void pressKey(Arguments& arguments);
    Json takeSent();

    HeadlessGame& m_game;
};

} // namespace plumwick
