/*
 * Runs an application in virtual time, while its web requests travel the real network in real
 * time. frames() repeats one cycle: take in the answers of the web, step the clock from timer to
 * timer up to the frame's end, then run the frame. Nothing is drawn by that cycle; the drawing
 * methods share one off-screen Screen, opened by the first of them that needs it. The clock, the
 * system and the other devices sit in Devices, which the application uses for as long as it lives.
 */
#include "host/headless/HeadlessGame.h"

#include "host/Equipment.h"
#include "host/sdl/Screen.h"
#include "runtime/Outbox.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/AudioOutput.h"
#include "runtime/platform/Clock.h"
#include "runtime/time/Timers.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Real time, unlike the clock below: 2000 rounds of up to 20 ms let a frame wait about 40 seconds
// for the network.
constexpr int NETWORK_WAIT_MS = 20;
// Answers that keep starting new requests, or timers that keep starting new timers, must not hold a frame
// back for ever.
constexpr int MAX_ROUNDS_A_FRAME = 2000;

struct VirtualClock : Clock {
    double elapsed = 0;
    // Kept apart from `elapsed`, so that skipCalendar() can move the date without making timers
    // due.
    std::int64_t calendarAtStart = 0;

    double milliseconds() const override { return elapsed; }
    std::int64_t now() const override { return calendarAtStart + std::llround(elapsed); }
};

struct VirtualSystem : System {
    NetworkType network = NetworkType::WIFI;

    NetworkType networkType() const override { return network; }
    // Reports success and opens nothing.
    bool openUrl(const std::string& /*url*/) override { return true; }
    void returnFreeMemory() override { returnFreeHeap(); }
};

// Red and green repeat after 256 pixels, as the cast keeps the low byte: x = 300 gives 44.
Image gradient(PixelSize size)
{
    Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255};
        }
    }
    return image;
}

} // namespace

struct HeadlessGame::Devices {
    Equipment equipment;
    VirtualClock clock;
    VirtualSystem system;
    AudioOutput silence;
    // Opened for the first drawing: most runs never draw.
    std::unique_ptr<Screen> openScreen;
    Image floor;

    // The options count at the first call; later calls get the same screen, whatever they pass.
    Screen& screen(const Options& options)
    {
        if (!openScreen) {
            openScreen =
                std::make_unique<Screen>(options.screenSize, Screen::Kind::OFFSCREEN, options.renderer);
        }
        return *openScreen;
    }
};

HeadlessGame::HeadlessGame(Options options, std::int64_t now, FileSystem* fileSystem, AudioOutput* audio)
    : m_devices(std::make_unique<Devices>())
{
    // Set before the application is made, so that a look at the calendar during its construction
    // finds the right date.
    m_devices->clock.calendarAtStart = now;
    const Platform own = m_devices->equipment.with(m_devices->clock, m_devices->silence, m_devices->system);
    m_application = std::make_unique<Application>(
        std::move(options), Platform{.clock = own.clock,
                                     .fileSystem = fileSystem != nullptr ? *fileSystem : own.fileSystem,
                                     .http = own.http,
                                     .images = own.images,
                                     .fonts = own.fonts,
                                     .audio = audio != nullptr ? *audio : own.audio,
                                     .system = own.system});
    m_application->outbox().startRecording();
}

// Defined here because Devices is complete only in this file, and unique_ptr needs the whole type
// to delete it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        m_application->pump();
        finishRequests();
        // Worked out from the frame count instead of added up, so rounding errors do not gather:
        // at 30 frames a second, frame 1 ends at 33.33 ms and frame 3 at 100.
        passTimeUntil(++m_frameCount * 1000.0 / Stage::FRAMES_PER_SECOND);
        m_application->frame();
        if (m_frameWatcher) {
            m_frameWatcher();
        }
    }
}

void HeadlessGame::finishRequests()
{
    CurlHttpClient& http = m_devices->equipment.http;
    // A pump may start further requests, so isBusy() is asked again after each one. When the
    // rounds run out, the frame goes on with requests still open.
    for (int round = 0; m_waitsForRequests && http.isBusy() && round < MAX_ROUNDS_A_FRAME; ++round) {
        http.wait(NETWORK_WAIT_MS);
        m_application->pump();
    }
}

void HeadlessGame::passTimeUntil(double milliseconds)
{
    double& elapsed = m_devices->clock.elapsed;
    for (int round = 0; elapsed < milliseconds && round < MAX_ROUNDS_A_FRAME; ++round) {
        // Stops at each due timer on the way: from 67 to 100 with a timer due at 80, the clock
        // shows 80 for one pump and then 100. An overdue timer is held at the present time, so the
        // clock does not run backwards; with no timer it goes straight to the end.
        elapsed = std::clamp(m_application->timers().nextDue().value_or(milliseconds), elapsed, milliseconds);
        m_application->pump();
    }
    // Brings the clock to the frame's end even when the rounds ran out first.
    elapsed = milliseconds;
}

void HeadlessGame::skipCalendar(double seconds)
{
    m_devices->clock.calendarAtStart += std::llround(seconds * 1000);
}

void HeadlessGame::setNetwork(NetworkType type)
{
    m_devices->system.network = type;
}

void HeadlessGame::tap(Point position)
{
    // Both happen at the same virtual time, with no frame between them.
    m_application->input().down(position);
    m_application->input().up(position);
}

void HeadlessGame::prepareToDraw()
{
    m_devices->screen(m_application->options());
}

void HeadlessGame::draw()
{
    Screen& screen = m_devices->screen(m_application->options());
    screen.draw(m_application->stage());
    screen.finish();
}

void HeadlessGame::paint()
{
    Stage& stage = m_application->stage();
    // Without a change, the screen is not even opened.
    if (stage.needsDrawing() || stage.hasChanges()) {
        Screen& screen = m_devices->screen(m_application->options());
        screen.paint(stage);
        screen.finish();
    }
}

void HeadlessGame::drawFloor()
{
    const PixelSize size = m_application->options().screenSize;
    Screen& screen = m_devices->screen(m_application->options());
    // Kept for later calls, so that repeated measurements do not include making the picture.
    if (m_devices->floor.empty()) {
        m_devices->floor = gradient(size);
    }
    screen.drawAlone(m_devices->floor);
    screen.finish();
}

Image HeadlessGame::screenshot()
{
    Screen& screen = m_devices->screen(m_application->options());
    Image image = screen.drawnWhole(m_application->stage());
    if (m_application->stage().needsDrawing()) {
        // Text that was stretched in the first drawing is sharp in the second.
        image = screen.drawnWhole(m_application->stage());
    }
    return image;
}

Image HeadlessGame::shownScreen()
{
    return m_devices->screen(m_application->options()).readPixels();
}

void HeadlessGame::saveScreenshot(const std::string& path)
{
    Equipment& equipment = m_devices->equipment;
    // Goes to the machine's own files, even when a file system was lent to the game.
    equipment.fileSystem.write(path, equipment.images.encodePng(screenshot()));
}

} // namespace plumwick
