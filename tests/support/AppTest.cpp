/*
 * Builds a HeadlessGame for the test and drives it frame by frame. A start hands over the options,
 * the clock and the chosen disk and sound output; a stop keeps the clock and the error count
 * before the game goes, so a restart continues from both. Taps and texts are looked up by path on
 * the stage. Outgoing entries pass from the outbox through m_sent, which holds them until their
 * kind is asked for.
 */
#include "support/AppTest.h"

#include "host/CommandLine.h"
#include "runtime/display/TextField.h"
#include "runtime/text/FontBook.h"
#include "runtime/time/LocalTime.h"
#include "support/StageSearch.h"

#include <algorithm>
#include <cstdlib>

namespace plumwick {

// Seconds times 1000, as the clock counts in milliseconds.
AppTest::AppTest() : m_now(LocalTime{2026, 1, 15, 10, 0, 0}.toSeconds() * 1000)
{
    options.dataDirectory = defaultDataDirectory();
    options.documentsDirectory = documents.path();
}

AppTest::~AppTest() = default;

void AppTest::SetUp()
{
    start();
}

void AppTest::TearDown()
{
    stop();
    // The last run is added to the total by the stop before this. Too few errors fail the test
    // just as too many do.
    EXPECT_EQ(m_errorsOfEarlierRuns, expectedErrors) << "uncaught errors";
}

void AppTest::start()
{
    game = std::make_unique<HeadlessGame>(options, m_now, fileSystem, audio);
    app().fonts().registerFont("TitanOne", "fonts/TitanOne.woff");
    app().fonts().registerFont("ArialBold", "fonts/ArialBold.woff");
}

void AppTest::stop()
{
    // A test may already have stopped the game itself; the stop in TearDown then counts nothing
    // twice.
    if (game) {
        // The clock and the error count must be read while the application still exists. The next
        // start takes its time from m_now.
        m_now = app().now();
        m_errorsOfEarlierRuns += app().uncaughtErrors();
        m_sent.clear();
        game.reset();
    }
}

void AppTest::restart()
{
    stop();
    start();
}

void AppTest::frames(int count)
{
    game->frames(count);
}

bool AppTest::waitUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is checked before the first frame and once more after the last, so 900 frames
    // allow 901 checks.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == maxFrames) {
            return false;
        }
        frames();
    }
    return true;
}

void AppTest::turn(const std::function<void()>& work)
{
    app().turn(work);
}

DisplayObject* AppTest::find(const std::string& path) const
{
    return findShown(path);
}

bool AppTest::waitFor(const std::string& path, int maxFrames)
{
    return waitUntil([&] { return shows(path); }, maxFrames);
}

std::string AppTest::textOf(const std::string& path) const
{
    // A path that shows nothing gives null here too, so both cases end in the same exception.
    const auto* field = dynamic_cast<const TextField*>(find(path));
    if (field == nullptr) {
        throw std::runtime_error("no text field shows at " + path);
    }
    return field->text();
}

void AppTest::tap(const std::string& path)
{
    const DisplayObject* object = find(path);
    if (object == nullptr) {
        throw std::runtime_error("nothing shows at " + path);
    }
    tap(*object);
}

void AppTest::tap(const DisplayObject& object)
{
    game->tap(object.stageBounds().centre());
}

std::vector<Outbox::Entry> AppTest::sent(const std::string& kind)
{
    // Entries of other kinds stay in m_sent: asking for "sound" leaves an "http" entry for a later
    // call.
    std::ranges::move(app().outbox().take(), std::back_inserter(m_sent));
    std::vector<Outbox::Entry> ofKind;
    std::ranges::copy_if(m_sent, std::back_inserter(ofKind),
                         [&](const auto& entry) { return entry.kind == kind; });
    std::erase_if(m_sent, [&](const auto& entry) { return entry.kind == kind; });
    return ofKind;
}

std::vector<std::string> AppTest::sentNames(const std::string& kind)
{
    std::vector<std::string> names;
    std::ranges::transform(sent(kind), std::back_inserter(names), &Outbox::Entry::name);
    return names;
}

void AppTest::shot(const std::string& name)
{
    if (const char* folder = std::getenv("PLUMWICK_SHOTS")) {
        std::filesystem::create_directories(folder);
        game->saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

} // namespace plumwick
