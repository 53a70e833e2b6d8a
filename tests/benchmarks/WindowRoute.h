#pragma once

#include "runtime/core/Owner.h"
#include "runtime/graphics/Geometry.h"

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
    // Records from the start of a game, before its first frame.
    explicit WindowRoute(HeadlessGame& game);

    // The state is reached.
    void arrive(const HeadlessGame& game);
    int tapCount() const { return static_cast<int>(m_taps.size()); }

    // Clicks into the one window on the display, and waits until the state should have been reached.
    void follow(const VirtualDisplay& display) const;

private:
    struct Tap {
        int frame;
        Point position;
    };

    std::vector<Tap> m_taps;
    int m_arrival = 0;
};

} // namespace plumwick
