/*
 * Records the taps that lead the harness to a state, with the frame of each, and plays them back
 * on a slower clock. The constructor's listener fills `m_taps` and `arrive` closes the recording,
 * so both come before any playback. `moments` turns frames into times since the window showed;
 * `click` sleeps until these on the real clock, and `retrace` converts them back into frames for a
 * harness.
 */
#include "WindowRoute.h"

#include "host/headless/HeadlessGame.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"
#include "support/VirtualDisplay.h"

#include <cmath>
#include <string>
#include <thread>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

// A window program takes longer to start than the harness, and its frames may take longer than theirs.
constexpr auto START_UP = 4s;
constexpr auto MARGIN = 1s;
constexpr double SLOWNESS = 2;

WindowRoute::Seconds timeOf(int frames)
{
    return WindowRoute::Seconds(1.0 * frames / Stage::FRAMES_PER_SECOND);
}

int framesIn(WindowRoute::Seconds time)
{
    return static_cast<int>(std::lround(time.count() * Stage::FRAMES_PER_SECOND));
}

} // namespace

WindowRoute::WindowRoute(HeadlessGame& game)
{
    // The listener keeps `this`, so the route must stay in place while taps can come. `retrace`
    // needs another game than this one, whose taps would grow `m_taps` during its loop.
    game.application().stage().listen(TouchEvent::TAP, this, [this, &game](const Event& event) {
        m_taps.push_back({game.frameCount(), static_cast<const TouchEvent&>(event).position});
    });
}

void WindowRoute::arrive(const HeadlessGame& game)
{
    m_arrival = game.frameCount();
}

void WindowRoute::follow(const VirtualDisplay& display) const
{
    click(display);
    std::this_thread::sleep_for(latest());
}

void WindowRoute::click(const VirtualDisplay& display) const
{
    display.xdotool("search --sync --onlyvisible --name Plumwick windowmove 0 0");
    const auto shown = std::chrono::steady_clock::now();
    const std::vector<Seconds> times = moments();
    for (std::size_t i = 0; i < m_taps.size(); ++i) {
        // Sleeping until a moment counted from `shown` keeps the time that xdotool takes from
        // adding up over the taps.
        std::this_thread::sleep_until(shown + std::chrono::duration_cast<std::chrono::nanoseconds>(times[i]));
        display.xdotool("search --name Plumwick mousemove --window %1 " +
                        std::to_string(std::lround(m_taps[i].position.x)) + " " +
                        std::to_string(std::lround(m_taps[i].position.y)) + " click 1");
    }
}

void WindowRoute::retrace(HeadlessGame& game) const
{
    const std::vector<Seconds> times = moments();
    for (std::size_t i = 0; i < m_taps.size(); ++i) {
        // Frames that the harness has already passed are subtracted, and a moment already behind
        // it means no wait.
        game.frames(std::max(framesIn(times[i]) - game.frameCount(), 0));
        game.tap(m_taps[i].position);
    }
    game.frames(m_taps.empty() ? std::max(m_arrival - game.frameCount(), 0) : m_arrival - lastTapFrame());
}

WindowRoute::Seconds WindowRoute::soonest() const
{
    return timeOf(m_arrival - lastTapFrame());
}

WindowRoute::Seconds WindowRoute::latest() const
{
    return MARGIN + SLOWNESS * soonest();
}

std::vector<WindowRoute::Seconds> WindowRoute::moments() const
{
    std::vector<Seconds> times;
    Seconds time = START_UP;
    int frame = 0;
    for (const Tap& tap : m_taps) {
        // Gaps are stretched, then summed: at 30 frames per second, taps at frames 30 and 90 come
        // at 4 + 1 + 2 = 7 s and 7 + 1 + 4 = 12 s.
        time += MARGIN + SLOWNESS * timeOf(tap.frame - frame);
        frame = tap.frame;
        times.push_back(time);
    }
    return times;
}

int WindowRoute::lastTapFrame() const
{
    return m_taps.empty() ? 0 : m_taps.back().frame;
}

} // namespace plumwick
