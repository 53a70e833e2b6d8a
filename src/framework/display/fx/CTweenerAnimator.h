#pragma once

#include "framework/tools/CWaiter.h"
#include "runtime/core/Callback.h"
#include "runtime/core/ClassWide.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/time/Animatable.h"
#include "runtime/time/Easing.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// The value that a property must have at a frame, counted from the call of `process`.
struct CTweenerAnimatorKey {
    int frame = 0;
    double value = 0;
    // Called on reaching the key, unless that is at frame 0.
    Callback<> callback;
    // Of the way to this key.
    Easing equation = EASE_LINEAR;
    // The property. `addKeys` fills it in.
    std::string param;
};

// Animates the numeric properties of one object by keyframes. An animator is used once, and its animation
// runs on without it: keep it only if you may want to `remove` it.
//
//     CTweenerAnimator animator(*clip);
//     animator.addKeys("alpha", {{0, 1}, {40, 1}, {55, 0}});
//     animator.process({this, [this] { close(); }});
class CTweenerAnimator {
public:
    // Stands for "scaleX" and "scaleY".
    static constexpr std::string_view ZOOM = "Zoom";
    // The same, with "x" and "y" keeping an object of the animator's size on the animator's centre.
    static constexpr std::string_view CENTER_ZOOM = "centerZoom";

    // Hears the error of a tween that failed.
    static inline ClassWide<Callback<const std::exception&>> fctError;

    explicit CTweenerAnimator(Animatable& target, int width = -1, int height = -1,
                              std::optional<Point> centre = {});

    void addKeys(std::string_view property, std::vector<CTweenerAnimatorKey> keys);
    void addKey(CTweenerAnimatorKey key);

    // One frame after the last key, every tween of the target is removed and `onDone` is called.
    void process(Callback<> onDone = {});
    // Stops the target's tweens where they are, and calls nothing more.
    void remove();

private:
    using Keys = std::vector<CTweenerAnimatorKey>;

    void expandZoom(std::string_view pseudoProperty);
    void schedule(const Keys& keys);
    void scheduleTween(const CTweenerAnimatorKey& key, int fromFrame);

    Animatable* m_target;
    Owner::Lease m_targetLease;
    int m_width;
    int m_height;
    std::optional<Point> m_centre;
    std::map<std::string, Keys, std::less<>> m_keys;
    std::vector<CWaiter> m_waits;
};

} // namespace plumwick
