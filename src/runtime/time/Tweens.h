#pragma once

#include "runtime/core/Callback.h"
#include "runtime/time/Animatable.h"
#include "runtime/time/Easing.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace plumwick {

struct Tween {
    struct Goal {
        std::string property;
        double value = 0;
    };

    std::vector<Goal> to;
    // Both in seconds, or with `useFrames` in frames.
    double time = 1;
    double delay = 0;
    bool useFrames = false;
    // Counts the delay in frames, even where the time is in seconds.
    bool waitFrames = false;
    // How many times the movement is made.
    int count = 1;
    Easing easing = EASE_OUT_EXPO;
    // Sets whole numbers only.
    bool rounded = false;
    // The frames left out after each step. The last step is never left out.
    int skipUpdates = 0;

    Callback<> onStart;
    // After each step.
    Callback<> onUpdate;
    // When a later tween has taken over the last of its properties, so that it will never complete.
    Callback<> onOverwrite;
    Callback<> onComplete;
    // Hears what one of those threw. Without it, that is an uncaught error.
    Callback<const std::exception&> onError;
};

// Moves properties towards values, one step a frame. A tween ends with its target, and takes a property
// over from any earlier tween of that target when it starts.
class Tweens {
public:
    void add(Animatable& target, Tween tween);
    void removeAll(const Animatable& target);
    bool isTweening(const Animatable& target) const;

    // For the application: before the frame listeners run, and after them.
    void countFrame() { ++m_frame; }
    void step();

private:
    struct Running;

    bool isDelayed(Running& running) const;
    void begin(Running& running);
    void advance(Running& running);
    double timeFor(const Tween& tween) const;

    std::vector<std::shared_ptr<Running>> m_running;
    double m_frame = 0;
};

} // namespace plumwick
