// The game without a window, driven by commands on standard input (docs/driver.md).

#include "Preloader.h"
#include "drive/Driver.h"
#include "host/CommandLine.h"
#include "host/headless/HeadlessGame.h"
#include "runtime/core/Report.h"

#include <iostream>

namespace plumwick {
namespace {

int drive(int argc, char** argv)
{
    const auto options = CommandLine::parse(argc, argv, CommandLine::Program::DRIVER);
    // Parsing that gives no options ends the program as a success, before a game is built.
    if (!options) {
        return 0;
    }
    HeadlessGame game(options->options, options->now);
    Preloader::start();
    Driver driver(game);
    std::string line;
    // The exit status is tested first, or the program would wait for one more line after quitting.
    // The end of the input stops it too.
    while (!app().exitStatus() && std::getline(std::cin, line)) {
        // The flush lets a caller on a pipe read each answer before sending its next command.
        std::cout << driver.run(line) << std::endl;
    }
    return game.application().finish();
}

} // namespace
} // namespace plumwick

int main(int argc, char** argv)
{
    try {
        return plumwick::drive(argc, argv);
    } catch (const std::exception& error) {
        plumwick::reportProblem(error.what());
        return plumwick::CommandLine::BAD_USAGE;
    }
}
