/*
 * Turns lists of keys into tweens and timed waits on one object. Keys are collected by property,
 * and `process` expands the zoom names, sorts each list and schedules the way between neighbouring
 * keys. What runs later holds a lease on the target, and checks it before touching the pointer.
 */
#include "framework/display/fx/CTweenerAnimator.h"

#include "framework/display/fx/CTweenerBaseObject.h"
#include "runtime/Application.h"

#include <algorithm>
#include <cmath>

namespace plumwick {

CTweenerAnimator::CTweenerAnimator(Animatable& target, int width, int height, std::optional<Point> centre)
    : m_target(&target),
      m_targetLease(target.animationLease()),
      m_width(width),
      m_height(height),
      m_centre(centre)
{}

void CTweenerAnimator::addKeys(std::string_view property, std::vector<CTweenerAnimatorKey> keys)
{
    for (CTweenerAnimatorKey& key : keys) {
        key.param = property;
        addKey(std::move(key));
    }
}

void CTweenerAnimator::addKey(CTweenerAnimatorKey key)
{
    Keys& keys = m_keys[key.param];
    keys.push_back(std::move(key));
}

void CTweenerAnimator::process(Callback<> onDone)
{
    // The expansion adds keys to other properties of the same map, so it must be over before the
    // lists are sorted and walked.
    expandZoom(CENTER_ZOOM);
    expandZoom(ZOOM);

    int lastFrame = 0;
    for (auto& [property, keys] : m_keys) {
        // Keys of the same frame keep the order in which they were added. A list is created
        // together with its first key, so `back` below is valid.
        std::ranges::stable_sort(keys, {}, &CTweenerAnimatorKey::frame);
        lastFrame = std::max(lastFrame, keys.back().frame);
        if (!m_targetLease.expired() && m_target->property(property)) {
            schedule(keys);
        }
    }

    // Captures no part of the animator and belongs to the application, so it can run after the
    // animator is gone.
    const auto finish = [target = m_target, alive = m_targetLease, onDone = std::move(onDone)] {
        if (!alive.expired()) {
            app().tweens().removeAll(*target);
        }
        onDone();
    };
    m_waits.push_back(CWaiter::after(lastFrame + 1, {&app(), finish}));
}

void CTweenerAnimator::remove()
{
    for (CWaiter& wait : m_waits) {
        wait.remove();
    }
    if (!m_targetLease.expired()) {
        app().tweens().removeAll(*m_target);
    }
    m_targetLease.reset();
    m_keys.clear();
    m_waits.clear();
}

void CTweenerAnimator::expandZoom(std::string_view pseudoProperty)
{
    const auto node = m_keys.extract(std::string(pseudoProperty));
    if (node.empty()) {
        return;
    }
    for (const CTweenerAnimatorKey& key : node.mapped()) {
        std::vector<Tween::Goal> goals{{"scaleX", key.value}, {"scaleY", key.value}};
        if (pseudoProperty == CENTER_ZOOM && m_centre) {
            // For a width of 100, a zoom of 0.5 and a centre at 200, x is 200 - 25 = 175, which
            // leaves the scaled object 25 on either side.
            goals.push_back({"x", std::trunc(m_centre->x - m_width * key.value / 2)});
            goals.push_back({"y", std::trunc(m_centre->y - m_height * key.value / 2)});
        }
        for (const Tween::Goal& goal : goals) {
            // One key becomes two or four, so the callback goes to the last of them alone and is
            // called once.
            const bool last = &goal == &goals.back();
            addKey({key.frame, goal.value, last ? key.callback : Callback<>(), key.equation, goal.property});
        }
    }
}

// With the keys {0, 1}, {40, 1}, {55, 0}, the value 1 is set at once, frame 40 needs no tween, and
// a tween of 15 frames starts at frame 40. A first key after frame 0 has no previous value to
// equal, so it is tweened from whatever the property holds.
void CTweenerAnimator::schedule(const Keys& keys)
{
    std::optional<double> previousValue;
    int previousFrame = 0;
    for (const CTweenerAnimatorKey& key : keys) {
        if (key.frame == 0) {
            m_target->setProperty(key.param, key.value);
        } else if (key.value != previousValue) {
            scheduleTween(key, previousFrame);
        } else if (key.callback) {
            m_waits.push_back(CWaiter::after(key.frame, key.callback));
        }
        previousValue = key.value;
        previousFrame = key.frame;
    }
}

void CTweenerAnimator::scheduleTween(const CTweenerAnimatorKey& key, int fromFrame)
{
    CTweenerBaseObject tween(CTweenerBaseObject::nameOf(*m_target), key.frame - fromFrame, key.equation,
                             fctError);
    tween.to = {{key.param, key.value}};
    tween.useFrames = true;
    tween.onComplete = key.callback;

    const auto start = [target = m_target, alive = m_targetLease, tween] {
        if (!alive.expired()) {
            app().tweens().add(*target, tween);
        }
    };
    if (fromFrame == 0) {
        start();
    } else {
        m_waits.push_back(CWaiter::after(fromFrame, {&app(), start}));
    }
}

} // namespace plumwick
