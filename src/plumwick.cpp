// The game in a window.

#include "Preloader.h"
#include "host/CommandLine.h"
#include "host/window/WindowGame.h"
#include "runtime/core/Report.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/Picture.h"
#include "runtime/movie/ClassDomain.h"

namespace plumwick {
namespace {

void showIcon(WindowGame& game)
{
    // The cast gives null for anything but a bitmap, and the window then keeps the icon it has.
    if (const auto icon = std::dynamic_pointer_cast<Bitmap>(app().domain().create("WINDOW_ICON"))) {
        game.setIcon(icon->picture()->imageFor(1));
    }
}

int play(int argc, char** argv)
{
    const auto line = CommandLine::parse(argc, argv, CommandLine::Program::GAME);
    if (!line) {
        return 0;
    }
    // Comes first, since it holds the application that `app()` gives.
    WindowGame game(line->options);
    Preloader::start();
    showIcon(game);
    return game.run();
}

} // namespace
} // namespace plumwick

int main(int argc, char** argv)
{
    try {
        return plumwick::play(argc, argv);
    } catch (const std::exception& error) {
        // The game has been destroyed by now, so its application has already finished and tried to
        // save its files.
        plumwick::reportProblem(error.what());
        return plumwick::CommandLine::BAD_USAGE;
    }
}
