#pragma once

#include "runtime/Options.h"
#include "runtime/core/Owner.h"
#include "runtime/platform/Platform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plumwick {

class ClassDomain;
class FileStore;
class FontBook;
class Input;
class Loader;
class Mixer;
class Outbox;
class PackedFiles;
class Singles;
class Stage;
class Timers;
class Tweens;

// One run of the game, from start to exit. It holds the runtime's services for the game, which reaches it
// through `app()`, and takes time and input from a host, in turns.
//
// A turn is one input event, one answer, one timer call or one frame. After each, retired objects are
// destroyed and the file store commits. Only one application exists at a time.
//
// As an owner it stands for the whole run, for callbacks of code that has no object.
class Application : public Owner {
public:
    Application(Options options, const Platform& platform);
    ~Application() override;

    // Nothing between two runs.
    static Application* current();

    const Options& options() const { return m_options; }
    const Platform& platform() const { return m_platform; }

    Stage& stage() const;
    Timers& timers() const;
    Tweens& tweens() const;
    Loader& loader() const;
    PackedFiles& packedFiles() const;
    FileStore& fileStore() const;
    Mixer& mixer() const;
    FontBook& fonts() const;
    // The application's own class domain.
    ClassDomain& domain() const;
    Singles& singles() const;
    Outbox& outbox() const;

    // Milliseconds since the start, and since 1970.
    double milliseconds() const;
    std::int64_t now() const;
    // Uniform in [0, 1), and repeatable from the seed.
    double random();

    // Such as "1.0.0".
    static std::string version();
    // Names the kind of device: it holds "iOS" or "Android".
    std::string manufacturer() const;
    // Made up on first use and kept in the documents directory.
    std::string deviceId();

    // Opens an http, https or mailto address in the user's own program. False for any other, or on failure.
    bool openUrl(const std::string& url);

    // A few frames from now, once what this turn retired has gone, gives the freed memory back to the
    // machine. For the end of a screen, which leaves much behind: at 1536 × 2048 that took 11 to 19 ms, on
    // top of the frame that showed the next screen.
    void returnFreeMemory();

    // Ends the run once this turn is over.
    void exit(int status = 0);
    std::optional<int> exitStatus() const { return m_exitStatus; }

    // What follows is for the host.

    // Ends the run: the game is torn down and what it wrote is committed. Answers the exit status, which is a
    // failure when a file could not be saved. Nothing of the application may be used afterwards.
    int finish();

    void turn(const std::function<void()>& work);
    // Runs the timers that are due and the answers that have come.
    void pump();
    void frame();
    Input& input() const;
    void setActive(bool active);
    bool isActive() const { return m_active; }

    int uncaughtErrors() const { return m_uncaughtErrors; }
    void countUncaughtError() { ++m_uncaughtErrors; }
    void destroyAfterTurn(Owner* object);

private:
    struct Machinery;

    void destroyRetired();
    void commitFiles();

    Options m_options;
    Platform m_platform;
    std::unique_ptr<Machinery> m_machinery;
    std::optional<int> m_exitStatus;
    std::optional<double> m_commitRetryAt;
    int m_uncaughtErrors = 0;
    int m_turnDepth = 0;
    bool m_active = true;
    // Frames left before the freed memory is given back, or none.
    std::optional<int> m_framesUntilReturningMemory;
};

// The running application.
Application& app();

} // namespace plumwick
