#include "WindowRoute.h"

#include "host/headless/HeadlessGame.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"
#include "support/VirtualDisplay.h"

#include <chrono>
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

void waitFrames(int count)
{
    std::this_thread::sleep_for(MARGIN +
                                std::chrono::duration<double>(SLOWNESS * count / Stage::FRAMES_PER_SECOND));
}

} // namespace

WindowRoute::WindowRoute(HeadlessGame& game)
{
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
    display.xdotool("search --sync --onlyvisible --name Plumwick windowmove 0 0");
    std::this_thread::sleep_for(START_UP);
    int frame = 0;
    for (const Tap& tap : m_taps) {
        waitFrames(tap.frame - frame);
        frame = tap.frame;
        display.xdotool("search --name Plumwick mousemove --window %1 " +
                        std::to_string(std::lround(tap.position.x)) + " " +
                        std::to_string(std::lround(tap.position.y)) + " click 1");
    }
    waitFrames(m_arrival - frame);
}

} // namespace plumwick
