#pragma once

#include "runtime/core/ClassWide.h"
#include "runtime/time/Tweens.h"

namespace plumwick {

// The parameters of one tween, with the framework's defaults: one second, linear, and failures logged.
struct CTweenerBaseObject : Tween {
    using ErrorHook = ClassWide<Callback<const std::exception&>>;

    // Hears the error of a tween that failed.
    static inline ErrorHook fctError;

    // `targetName` names the tween's target in the log, and `hook` is told after the log.
    explicit CTweenerBaseObject(std::string targetName, double duration = 1, Easing transition = EASE_LINEAR,
                                ErrorHook& hook = fctError);

    // A display object's symbol or instance name.
    static std::string nameOf(const Animatable& target);
};

} // namespace plumwick
