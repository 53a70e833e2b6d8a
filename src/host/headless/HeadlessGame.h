#pragma once

#include "runtime/Application.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/platform/System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plumwick {

class AudioOutput;
class FileSystem;
class Image;

// An application without a window or audible sound, on a virtual clock: the harness under the driver and
// under the tests. Time passes only when it is told to. Its sound goes nowhere, and is not decoded.
class HeadlessGame {
public:
    // `now` is the calendar's time at the start, in milliseconds since 1970. A test may lend a file system
    // and a sound output of its own, which must outlive the game.
    HeadlessGame(Options options, std::int64_t now, FileSystem* fileSystem = nullptr,
                 AudioOutput* audio = nullptr);
    ~HeadlessGame();

    Application& application() const { return *m_application; }

    // So many thirtieths of a second pass. Web requests in flight finish before each frame.
    void frames(int count);
    int frameCount() const { return m_frameCount; }
    void skipCalendar(double seconds);
    void setNetwork(NetworkType type);

    // With this off, frames go on while the network takes its time.
    void setWaitsForRequests(bool waits) { m_waitsForRequests = waits; }

    // For measurements: called at the end of every frame.
    void setFrameWatcher(std::function<void()> watcher) { m_frameWatcher = std::move(watcher); }

    // In screen pixels, through the real hit test.
    void tap(Point position);

    // Opens the off-screen surface now, so that the first drawing does not have to.
    void prepareToDraw();
    // Draws the stage whether or not it changed, and waits for the drawing to complete.
    void draw();
    // Draws as the window program does: only what changed, and nothing when nothing did. Waits for the
    // drawing to complete.
    void paint();
    // Draws one screen-sized texture and nothing else, as a yardstick for `draw`.
    void drawFloor();
    // The stage drawn anew, without the caches; what the screen shows stays as it is.
    Image screenshot();
    // What the screen shows, as the last drawing or painting left it.
    Image shownScreen();
    void saveScreenshot(const std::string& path);

private:
    struct Devices;

    void finishRequests();
    void passTimeUntil(double milliseconds);

    std::unique_ptr<Devices> m_devices;
    std::unique_ptr<Application> m_application;
    std::function<void()> m_frameWatcher;
    int m_frameCount = 0;
    bool m_waitsForRequests = true;
};

} // namespace plumwick
