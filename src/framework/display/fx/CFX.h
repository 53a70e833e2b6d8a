#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Easing.h"

namespace plumwick {

class DisplayObject;

// The base of one-shot effects on a display object, which announce their end by a `CFXEvent`. Keep an effect
// for as long as its callback is wanted.
class CFX : public EventDispatcher {
public:
    // Removes every tween of the target, or gives up a start that is still waiting. The callback is not
    // called.
    void stopFX();

    const Ref<DisplayObject>& target() const { return m_target; }
    // In seconds.
    double time() const { return m_time; }

protected:
    CFX(Ref<DisplayObject> target, double time, Callback<> callback = {}, Easing easing = EASE_OUT_EXPO);

    // The last thing that a derived constructor does: `initFx` at once, and `startFX` after a pause in
    // milliseconds. Without a target it does nothing.
    void begin(double pause);
    virtual void initFx() = 0;
    virtual void startFX() = 0;
    void complete();

    Easing easing() const { return m_easing; }

private:
    Ref<DisplayObject> m_target;
    double m_time;
    Callback<> m_callback;
    Easing m_easing;
};

} // namespace plumwick
