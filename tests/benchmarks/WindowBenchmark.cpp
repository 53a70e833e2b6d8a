/*
 * Prepares a save with the harness's game, hands a copy to the window program, and measures or
 * pictures that program from outside. The two have separate document folders, so what one writes
 * does not reach the other until a folder is copied. The words of PLUMWICK_BENCH_WINDOW vary the
 * program's command line, and the harness takes its renderer from them too.
 */
#include "WindowBenchmark.h"

#include "Measuring.h"
#include "ScreenDump.h"
#include "client/controller/CCtrlMyData.h"
#include "host/sdl/SdlImageCodec.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

Options::Renderer rendererNamed(const std::string& name)
{
    if (name == "opengl") {
        return Options::Renderer::OPENGL;
    }
    return name == "software" ? Options::Renderer::SOFTWARE : Options::Renderer::AUTOMATIC;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

} // namespace

WindowBenchmark::WindowBenchmark()
{
    options.screenSize = benchmarkedSize();
    const std::string renderer = windowRenderer();
    // The window's variant goes first; "auto", whether asked for or assumed, leaves the choice to
    // PLUMWICK_BENCH_RENDERER.
    options.renderer = renderer == "auto" ? benchmarkedRenderer() : rendererNamed(renderer);
}

void WindowBenchmark::prepareSave(int won, const std::function<void()>& prepare, bool takeTodaysBonus)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    launchAfterWinning(won, [&] {
        // Moves the game's calendar by its distance from the system clock, in seconds. This comes
        // before the bonus and the caller's own preparation, so that both happen at today's date.
        game->skipCalendar(std::chrono::duration<double>(now).count() - app().now() / 1000.0);
        if (takeTodaysBonus) {
            CCtrlMyData::getInstance().harvestDailyBonus();
        }
        if (prepare) {
            prepare();
        }
    });
    // The window program's copy is taken before the harness restarts, so it holds nothing that the
    // restarted game writes.
    copyFolder(documents.path(), windowDocuments.path());
    restart();
}

void WindowBenchmark::restartOnWindowSave()
{
    stop();
    // Copying overwrites files but deletes none, so without this, files that only the harness had
    // would survive.
    std::filesystem::remove_all(documents.path());
    copyFolder(windowDocuments.path(), documents.path());
    restart();
}

std::vector<std::string> WindowBenchmark::windowCommand(const std::filesystem::path& documentsFolder) const
{
    const PixelSize size = benchmarkedSize();
    std::vector<std::string> environment{"env", display.variable(), "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1"};
    std::vector<std::string> arguments{"--documents", documentsFolder,
                                       "--lang",      "en",
                                       "--size",      fmt::format("{}x{}", size.width, size.height)};
    for (const std::string& word : variant()) {
        (word.find('=') != std::string::npos && word[0] != '-' ? environment : arguments).push_back(word);
    }
    environment.push_back(Process::built("plumwick"));
    environment.insert(environment.end(), arguments.begin(), arguments.end());
    return environment;
}

std::string WindowBenchmark::variantWords()
{
    const char* words = std::getenv("PLUMWICK_BENCH_WINDOW");
    return words != nullptr ? words : "";
}

std::vector<std::string> WindowBenchmark::variant()
{
    std::vector<std::string> words;
    std::istringstream text(variantWords());
    for (std::string word; text >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string WindowBenchmark::variantName()
{
    return variantWords().empty() ? "" : " (" + variantWords() + ")";
}

// Understands both "--renderer=software" and "--renderer software"; the last one given counts.
std::string WindowBenchmark::windowRenderer()
{
    const std::vector<std::string> words = variant();
    std::string renderer = "auto";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].starts_with("--renderer=")) {
            renderer = words[i].substr(words[i].find('=') + 1);
        } else if (words[i] == "--renderer" && i + 1 < words.size()) {
            renderer = words[i + 1];
        }
    }
    return renderer;
}

// Blocks for about five seconds and divides by the time really slept. The processor time is that
// of all threads, so the share can pass 100: 6000 ms within 5000 ms give 120.
double WindowBenchmark::shareOfACore(const Process& window)
{
    const double before = processorMilliseconds(window.id());
    const double time = millisecondsFor([] { std::this_thread::sleep_for(5s); });
    return (processorMilliseconds(window.id()) - before) / time * 100;
}

Image WindowBenchmark::displayedScreen() const
{
    return readScreenDump(pixelFolder.path() / "Xvfb_screen0", benchmarkedSize());
}

void WindowBenchmark::shotOfDisplay(const Process& window, const std::string& name) const
{
    if (std::getenv("PLUMWICK_SHOTS") != nullptr) {
        // Holds the program still, so that the picture does not change while it is read, and lets
        // it go on afterwards.
        window.signal(SIGSTOP);
        // Time for the display to take what the window program sent before it stopped.
        std::this_thread::sleep_for(200ms);
        keep(displayedScreen(), name);
        window.signal(SIGCONT);
    }
}

// Does nothing unless PLUMWICK_SHOTS names a folder. A picture kept earlier under the same name is
// replaced.
void WindowBenchmark::keep(const Image& image, const std::string& name)
{
    if (const char* folder = std::getenv("PLUMWICK_SHOTS")) {
        std::filesystem::create_directories(folder);
        std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
            << SdlImageCodec().encodePng(image);
    }
}

} // namespace plumwick
