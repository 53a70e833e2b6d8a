/*
 * Drives an effect from start to end: `begin` calls the derived `initFx` and `startFX`, and the
 * derived class reports back through `complete`.
 */
#include "framework/display/fx/CFX.h"

#include "framework/display/fx/CFXEvent.h"
#include "runtime/Application.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace plumwick {

CFX::CFX(Ref<DisplayObject> target, double time, Callback<> callback, Easing easing)
    : m_target(std::move(target)), m_time(time), m_callback(std::move(callback)), m_easing(easing)
{}

void CFX::begin(double pause)
{
    if (!m_target) {
        return;
    }
    // This comes before the pause, so the target already has its starting look while it waits.
    initFx();
    if (pause > 0) {
        app().timers().after(pause, {this, [this] { startFX(); }});
    } else {
        startFX();
    }
}

void CFX::complete()
{
    // Taken out before the dispatch, so nothing a listener does to the member can affect the call
    // below.
    const Callback<> callback = std::exchange(m_callback, {});
    dispatch(CFXEvent(CFXEvent::FX_COMPLETE, m_target));
    callback();
}

void CFX::stopFX()
{
    if (m_target) {
        endCallbacks();
        app().tweens().removeAll(*m_target);
        dispatch(CFXEvent(CFXEvent::FX_STOPPED, m_target));
    }
}

} // namespace plumwick
