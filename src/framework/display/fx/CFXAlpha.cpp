/*
 * Fades by setting the start alpha at once and tweening to the end alpha after the pause, with
 * `complete` called when the tween ends.
 */
#include "framework/display/fx/CFXAlpha.h"

#include "framework/display/fx/CTweenerBaseObject.h"
#include "runtime/Application.h"
#include "runtime/display/DisplayObject.h"

namespace plumwick {

CFXAlpha::CFXAlpha(Ref<DisplayObject> target, CFXAlphaObject object, double time, Callback<> callback,
                   Easing easing)
    : CFX(std::move(target), time, std::move(callback), easing), m_object(object)
{
    // `m_object` must be filled by now, since `begin` calls `initFx` during construction, and
    // without a pause `startFX` too.
    begin(m_object.pause);
}

void CFXAlpha::initFx()
{
    target()->setAlpha(m_object.alphaStart);
}

void CFXAlpha::startFX()
{
    CTweenerBaseObject tween(CTweenerBaseObject::nameOf(*target()), time(), easing());
    tween.to = {{"alpha", m_object.alphaEnd}};
    tween.onComplete = {this, [this] { complete(); }};
    app().tweens().add(*target(), tween);
}

} // namespace plumwick
