/*
 * Holds the one running application: its services, the turns in which work is run, and its end.
 * `pump`, `frame` and `setActive` run their work through `turn`, and when the outermost turn ends,
 * retired objects are deleted and pending files committed. `exit` only records a status, after
 * which no new outermost turn starts. `finish` then takes the parts down in a fixed order and
 * gives the status.
 */
#include "runtime/Application.h"

#include "runtime/Outbox.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Report.h"
#include "runtime/core/Singles.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileStore.h"
#include "runtime/io/Loader.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/ClassDomain.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/System.h"
#include "runtime/sound/Mixer.h"
#include "runtime/text/FontBook.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

namespace plumwick {
namespace {

constexpr double COMMIT_RETRY_MS = 2000;
// Calls that keep asking for further calls must not keep the frames from coming.
constexpr int MAX_CALLS_A_PUMP = 1000;
// The frame that ends a screen usually shows the next one; those after it have less to do.
constexpr int FRAMES_BEFORE_RETURNING_MEMORY = 4;
constexpr std::string_view DEVICE_ID_FILE = "device-id";

Application* running = nullptr;

} // namespace

struct Application::Machinery {
    explicit Machinery(Application& application)
        : timers(application.platform().clock),
          loader(application.platform().http),
          packedFiles(application.platform().fileSystem, application.options().dataDirectory),
          fileStore(application.platform().fileSystem, application.options().documentsDirectory),
          mixer(std::make_unique<Mixer>(application.platform().audio)),
          input(application),
          random(application.options().seed),
          stage(makeRef<Stage>(application.options().screenSize))
    {}

    std::vector<Owner*> retired;
    Timers timers;
    Tweens tweens;
    Loader loader;
    PackedFiles packedFiles;
    FileStore fileStore;
    // Held by pointer so that `finish` can destroy it before the rest; `mixer()` must not be
    // called after that.
    std::unique_ptr<Mixer> mixer;
    FontBook fonts;
    ClassDomain domain;
    Outbox outbox;
    Singles singles;
    Input input;
    std::mt19937_64 random;
    Ref<Stage> stage;
    std::string deviceId;
};

Application::Application(Options options, const Platform& platform)
    : m_options(std::move(options)), m_platform(platform)
{
    if (running != nullptr) {
        throw std::logic_error("an application is running already");
    }
    // Reads the options and the platform, which are set by now. `running` follows only once all is
    // built, so a failure here leaves no application registered, and `app()` throws until then.
    m_machinery = std::make_unique<Machinery>(*this);
    running = this;
}

Application::~Application()
{
    // Not so if `finish` has been called already, which must not happen twice.
    if (running == this) {
        finish();
    }
}

int Application::finish()
{
    retire();
    // Screens go first, while the single objects that they lean on are still there.
    stage().removeChildren();
    stage().overlay().removeChildren();
    // Each step lets go of objects that may retire others, so these are deleted before the next
    // step takes away something they use.
    destroyRetired();
    resetClassWideValues();
    destroyRetired();
    singles().clear();
    destroyRetired();
    // Once more, since the destructors run since the first reset may have set such values again.
    resetClassWideValues();
    m_machinery->mixer.reset();
    destroyRetired();
    // Straight to the store, past the delay that `commitFiles` keeps after a failure, as this is
    // the last attempt.
    const bool saved = fileStore().commit();
    // Only now, so that the destructors above could still use `app()`.
    running = nullptr;
    const int status = m_exitStatus.value_or(EXIT_SUCCESS);
    if (saved) {
        return status;
    }
    reportProblem(fmt::format("the run ends without saving {}", fmt::join(fileStore().pendingFiles(), ", ")));
    // Unsaved files turn success into failure, but a status such as 3 is kept, as it tells of a
    // failure already.
    return status == EXIT_SUCCESS ? EXIT_FAILURE : status;
}

Application* Application::current()
{
    return running;
}

// For code that needs an application; `current` gives null instead of throwing.
Application& app()
{
    if (running == nullptr) {
        throw std::logic_error("no application is running");
    }
    return *running;
}

Stage& Application::stage() const
{
    return *m_machinery->stage;
}

Timers& Application::timers() const
{
    return m_machinery->timers;
}

Tweens& Application::tweens() const
{
    return m_machinery->tweens;
}

Loader& Application::loader() const
{
    return m_machinery->loader;
}

PackedFiles& Application::packedFiles() const
{
    return m_machinery->packedFiles;
}

FileStore& Application::fileStore() const
{
    return m_machinery->fileStore;
}

Mixer& Application::mixer() const
{
    return *m_machinery->mixer;
}

FontBook& Application::fonts() const
{
    return m_machinery->fonts;
}

ClassDomain& Application::domain() const
{
    return m_machinery->domain;
}

Singles& Application::singles() const
{
    return m_machinery->singles;
}

Outbox& Application::outbox() const
{
    return m_machinery->outbox;
}

Input& Application::input() const
{
    return m_machinery->input;
}

double Application::milliseconds() const
{
    return m_platform.clock.milliseconds();
}

std::int64_t Application::now() const
{
    return m_platform.clock.now();
}

// At least 0 and below 1: of 64 bits the shift leaves 53, so the largest result is 1 - 2^-53. Each
// call moves the generator on, so an additional call changes all later numbers of a run.
double Application::random()
{
    // The top 53 bits, by hand: the standard distributions differ between libraries.
    return static_cast<double>(m_machinery->random() >> 11) * 0x1p-53;
}

std::string Application::version()
{
    return PLUMWICK_VERSION;
}

std::string Application::manufacturer() const
{
    return m_options.os == Options::Os::IOS ? "iOS" : "Android";
}

std::string Application::deviceId()
{
    std::string& id = m_machinery->deviceId;
    if (!id.empty()) {
        return id;
    }
    try {
        // A file that cannot be read is treated like a missing one: a new id is made and written.
        id = fileStore().read(DEVICE_ID_FILE).value_or("");
    } catch (const std::runtime_error& error) {
        reportProblem(error.what());
    }
    if (id.empty()) {
        // Not from the game's own generator, or a first run would differ from a later one with the same seed.
        id = fmt::format("{:016x}", std::mt19937_64(~m_options.seed ^ static_cast<std::uint64_t>(now()))());
        fileStore().write(DEVICE_ID_FILE, id);
    }
    return id;
}

bool Application::openUrl(const std::string& url)
{
    if (!isWebAddress(url) && !url.starts_with("mailto:")) {
        return false;
    }
    // Recorded before the system is asked, so a failed attempt is on record too.
    outbox().record("url", url);
    return m_platform.system.openUrl(url);
}

void Application::exit(int status)
{
    // The first status stays: `exit(2)` followed by `exit(0)` ends with 2.
    m_exitStatus = m_exitStatus.value_or(status);
}

void Application::turn(const std::function<void()>& work)
{
    // A turn inside another still runs after `exit`, so that work already begun can complete.
    if (m_exitStatus && m_turnDepth == 0) {
        return;
    }
    ++m_turnDepth;
    runGuarded(work);
    // Inner turns leave the cleaning up to the outermost, since callers still on the stack may be
    // using retired objects.
    if (--m_turnDepth == 0) {
        destroyRetired();
        commitFiles();
        // An empty count does not equal 0, so nothing happens unless memory was asked to be
        // returned.
        if (m_framesUntilReturningMemory == 0) {
            m_framesUntilReturningMemory.reset();
            m_platform.system.returnFreeMemory();
        }
    }
}

void Application::returnFreeMemory()
{
    // The count falls from 4 to 0 in the fourth frame from now, and the memory goes back as that
    // turn ends. Asking again starts the count anew.
    m_framesUntilReturningMemory = FRAMES_BEFORE_RETURNING_MEMORY;
}

void Application::pump()
{
    loader().poll();
    for (int calls = 0; calls < MAX_CALLS_A_PUMP; ++calls) {
        // Taken one at a time, since a call may add or cancel others. What is left at the limit
        // waits for the next pump.
        const auto call = timers().takeDue();
        if (!call) {
            break;
        }
        turn(*call);
    }
    // Turns commit too, but a retry must also come when no call is due.
    commitFiles();
}

void Application::frame()
{
    turn([this] {
        // False for an empty count, so the decrement below has a value to work on.
        if (m_framesUntilReturningMemory > 0) {
            *m_framesUntilReturningMemory -= 1;
        }
        if (stage().frameRate() > 0) {
            stage().advanceTimelines();
            // Only now, so that the tweens and the frame waits that a frame script starts keep in step.
            tweens().countFrame();
            stage().dispatch(Stage::ENTER_FRAME);
            tweens().step();
        }
    });
}

void Application::setActive(bool active)
{
    if (std::exchange(m_active, active) != active) {
        turn([&] {
            // The release of a press begun before the change may never arrive.
            input().cancel();
            stage().dispatch(active ? Stage::ACTIVATE : Stage::DEACTIVATE);
        });
    }
}

// Takes over the object, which must be handed in only once, or it would be deleted twice.
void Application::destroyAfterTurn(Owner* object)
{
    m_machinery->retired.push_back(object);
}

void Application::destroyRetired()
{
    // Destroying an object retires what it owned.
    while (!m_machinery->retired.empty()) {
        // The list is swapped out first, because destructors may add to it, which would upset a
        // loop over the list itself.
        for (const Owner* object : std::exchange(m_machinery->retired, {})) {
            delete object;
        }
    }
}

void Application::commitFiles()
{
    // With no failed attempt behind it the retry time is 0, so pending files are committed at
    // once.
    if (!fileStore().hasPendingWrites() || milliseconds() < m_commitRetryAt.value_or(0)) {
        return;
    }
    m_commitRetryAt.reset();
    if (!fileStore().commit()) {
        // After a failure at 5000 the next attempt comes at 7000 or later, not at the end of every
        // turn.
        m_commitRetryAt = milliseconds() + COMMIT_RETRY_MS;
    }
}

} // namespace plumwick
