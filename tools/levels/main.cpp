// plumwick-levels: makes the campaign's files from the designs in tools/levels/designs.
#include "levels/Generator.h"
#include "levels/LevelFiles.h"
#include "levels/MapFiles.h"
#include "levels/Play.h"
#include "levels/Plots.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace plumwick::levels {
namespace {

namespace fs = std::filesystem;

// What the command line can set. No stories means that all levels are remade, and an empty sheet
// means that none is drawn.
struct Options {
    fs::path project = ".";
    fs::path sheet;
    std::vector<int> stories;
    int jobs = 3;

    fs::path resources() const { return project / "data/resource"; }
};

// What is checked and graded is what has been read back from the files.
CampaignLevel makeLevel(const Design& design, const Options& options)
{
    // A level that is not remade is still read, replayed and graded below, because the map and the
    // plots need the whole campaign.
    const bool remake = options.stories.empty() || std::ranges::count(options.stories, design.story) > 0;
    if (remake)
        writeLevel(options.resources(), design.story, generate(design));

    auto [level, solution] = readLevel(options.resources(), design.story);
    // The goal comes from the design and has to be set before the replay, since `isWon` compares
    // the destroyed walls with it.
    level.wallGoal = design.layout.wallGoal;
    const auto play = replay(level, solution);
    if (!play || !play->isWon())
        throw std::runtime_error("the solution does not win");

    const Grade result = grade(level);
    if (remake) {
        fmt::print("{:2} {:20} {:2} tiles, target {:3} %, random {:5.1f} %, careful {:3.0f} %\n",
                   design.story, design.name, level.faceTiles(), design.winPercent, 100 * result.random,
                   100 * result.careful);
    }
    return {design.story, design.name, level, result};
}

Campaign makeCampaign(const std::vector<Design>& designs, const Options& options)
{
    // Sized beforehand, so that each thread writes to the slot of its own story and no lock is
    // needed. This relies on the designs having different story numbers, from 1 up to their count.
    Campaign campaign(designs.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> failures = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread. A slow level holds up one worker
        // while the others go on taking new ones.
        for (std::size_t index = next++; index < designs.size(); index = next++) {
            const Design& design = designs[index];
            // An exception that left a thread would end the program. Caught here, it costs one
            // level, and the others still run and report their own failures.
            try {
                campaign.at(design.story - 1) = makeLevel(design, options);
            } catch (const std::exception& error) {
                fmt::print(stderr, "level {}: {}\n", design.story, error.what());
                ++failures;
            }
        }
    };
    std::vector<std::thread> workers;
    // Each thread gets a copy of `work`, but that copy refers to the locals of this function, so
    // the threads have to be joined before it returns.
    std::generate_n(std::back_inserter(workers), options.jobs, [&] { return std::thread(work); });
    std::ranges::for_each(workers, &std::thread::join);
    if (failures > 0)
        throw std::runtime_error("the map was not written, because a level failed");
    return campaign;
}

void writeText(const fs::path& file, const std::string& text)
{
    // Flushing before the test brings out an error that would otherwise stay hidden in the buffer
    // until the file is closed.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void run(const Options& options)
{
    // Throws if a level failed, so the map and the plots are then left as they were. Level files
    // written up to that point remain.
    const Campaign campaign = makeCampaign(readAllDesigns(options.project / "tools/levels/designs"), options);
    writeMap(options.resources(), campaign);
    writeOpenGraph(options.resources());
    writeText(options.project / "docs/difficulty.svg", plotDifficulty(campaign));
    if (!options.sheet.empty())
        writeText(options.sheet, plotBoards(campaign));
}

} // namespace
} // namespace plumwick::levels

int main(int argc, char** argv)
{
    using namespace plumwick::levels;

    Options options;
    CLI::App command("Makes the levels, the map and the difficulty plot from the level designs.");
    command.add_option("levels", options.stories, "Story numbers of the levels to remake (default: all)")
        ->check(CLI::Range(1, LEVELS));
    command.add_option("--project", options.project, "The top of the repository (default: here)");
    command.add_option("--sheet", options.sheet, "Also draw every board into this SVG file");
    command.add_option("--jobs", options.jobs, "Levels to work on at once")->check(CLI::PositiveNumber);
    // Returns from `main` by itself after a wrong argument or a request for help.
    CLI11_PARSE(command, argc, argv);

    try {
        run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
