#pragma once

#include "runtime/core/Owner.h"
#include "runtime/graphics/Geometry.h"

#include <chrono>
#include <vector>

namespace plumwick {

class HeadlessGame;
class VirtualDisplay;

// The way to a state of the window program, found by taking it on the harness at the same screen size: the
// taps that reached the stage, and the frames at which they came. Following it on a real window gives each
// tap more time than it had, because the window's clock is real and may fall behind.
//
//     WindowRoute route(*game);
//     player.reachMap();
//     route.arrive(*game);
//     ...
//     route.follow(display);
class WindowRoute : public Owner {
public:
    using Seconds = std::chrono::duration<double>;

    // Records from the start of a game, before its first frame.
    explicit WindowRoute(HeadlessGame& game);

    // The state is reached.
    void arrive(const HeadlessGame& game);
    int tapCount() const { return static_cast<int>(m_taps.size()); }

    // Clicks into the one window on the display, and waits until the state should have been reached.
    void follow(const VirtualDisplay& display) const;
    // Only the clicks, each at its moment from the one when the window shows.
    void click(const VirtualDisplay& display) const;
    // Gives a harness, from the start of a game on the same save, the taps at the moments at which the window
    // has them, so that its animations keep time with the window's; then lets frames pass until the state.
    void retrace(HeadlessGame& game) const;

    // The time from the last click, or from the window showing, to the state: the harness's own, and the
    // longest that `follow` waits.
    Seconds soonest() const;
    Seconds latest() const;

private:
    struct Tap {
        int frame;
        Point position;
    };

    // The moment of each tap on the window's clock, counted from the window showing.
    std::vector<Seconds> moments() const;
    int lastTapFrame() const;

    std::vector<Tap> m_taps;
    int m_arrival = 0;
};

} // namespace plumwick
