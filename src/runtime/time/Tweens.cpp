/*
 * Advances property animations by one step a frame. `add` only queues a tween; `step` carries each
 * live one through its delay, then `begin`, then `setShare` until its time is used up. Ending a
 * tween just sets `over`, and `step` drops the ended ones after its loop, so callbacks may add or
 * remove tweens while it runs.
 */
#include "runtime/time/Tweens.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Thirtieths of a second do not add up exactly.
constexpr double TIME_TOLERANCE = 1e-9;

void call(const Tween& tween, const Callback<>& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        // Without a handler the same exception goes on to the caller, which leaves out whatever
        // follows this call.
        if (!tween.onError) {
            throw;
        }
        tween.onError(error);
    }
}

} // namespace

struct Tweens::Running {
    struct Move {
        std::string property;
        double from = 0;
        double to = 0;
    };

    Animatable* target = nullptr;
    Owner::Lease lease;
    Tween tween;
    double start = 0;
    // Set while a delay in frames holds back a tween in seconds, whose start is not known until then.
    std::optional<double> startFrame;
    std::vector<Move> moves;
    int framesToSkip = 0;
    bool begun = false;
    bool over = false;

    bool isLiveOn(const Animatable& object) const { return target == &object && isLive(); }
    // `target` is a bare pointer, so the lease has to be checked before it is used.
    bool isLive() const { return !over && !lease.expired(); }

    // Whether that was the last property it had.
    bool giveUp(const std::string& property)
    {
        const auto taken = std::erase_if(moves, [&](const Move& move) { return move.property == property; });
        // A tween that had no moves is not ended here, since nothing was taken from it.
        over = taken > 0 && moves.empty();
        return over;
    }

    void setShare(double way) const
    {
        for (const Move& move : moves) {
            const double value = std::lerp(move.from, move.to, way);
            target->setProperty(move.property, tween.rounded ? std::round(value) : value);
        }
    }
};

void Tweens::add(Animatable& target, Tween tween)
{
    auto running = std::make_shared<Running>(Running{&target, target.animationLease(), std::move(tween)});
    const Tween& added = running->tween;
    if (added.waitFrames && !added.useFrames) {
        running->startFrame = m_frame + added.delay;
    }
    running->start = timeFor(added) + added.delay;
    m_running.push_back(std::move(running));
}

void Tweens::removeAll(const Animatable& target)
{
    for (const auto& running : m_running) {
        running->over = running->over || running->target == &target;
    }
}

bool Tweens::isTweening(const Animatable& target) const
{
    return std::ranges::any_of(m_running, [&](const auto& running) { return running->isLiveOn(target); });
}

void Tweens::step()
{
    // The copy keeps the loop valid when a callback adds a tween, which then gets its first step
    // at the next `step`.
    const auto snapshot = m_running;
    for (const auto& running : snapshot) {
        if (running->isLive()) {
            runGuarded([&] { advance(*running); });
        }
    }
    std::erase_if(m_running, [](const auto& running) { return !running->isLive(); });
}

double Tweens::timeFor(const Tween& tween) const
{
    return tween.useFrames ? m_frame : app().milliseconds() / 1000;
}

bool Tweens::isDelayed(Running& running) const
{
    if (!running.startFrame) {
        return timeFor(running.tween) < running.start - TIME_TOLERANCE;
    }
    if (m_frame < *running.startFrame) {
        return true;
    }
    // The wait is over, so time counts from now, however long the frames took.
    running.startFrame.reset();
    running.start = timeFor(running.tween);
    return false;
}

void Tweens::begin(Running& running)
{
    std::vector<std::shared_ptr<Running>> overwritten;
    for (const Tween::Goal& goal : running.tween.to) {
        for (const auto& earlier : m_running) {
            // The new tween has not begun yet, so it cannot take properties from itself.
            if (earlier->begun && earlier->isLiveOn(*running.target) && earlier->giveUp(goal.property)) {
                overwritten.push_back(earlier);
            }
        }
        // Read now rather than in `add`, so that changes made during the delay count. A property
        // without a value gets no move.
        if (const auto from = running.target->property(goal.property)) {
            running.moves.push_back({goal.property, *from, goal.value});
        }
    }
    running.begun = true;
    // Called only after the loops, since a callback may add to `m_running`.
    for (const auto& earlier : overwritten) {
        call(earlier->tween, earlier->tween.onOverwrite);
    }
    call(running.tween, running.tween.onStart);
}

// Any of the callbacks may end the tween or its target.
void Tweens::advance(Running& running)
{
    if (!running.begun && !isDelayed(running)) {
        begin(running);
    }
    if (!running.begun || !running.isLive()) {
        return;
    }
    const Tween& tween = running.tween;
    const double elapsed = std::max(timeFor(tween) - running.start, 0.0);
    const bool finished = elapsed >= tween.time * tween.count - TIME_TOLERANCE;
    if (!finished && running.framesToSkip > 0) {
        --running.framesToSkip;
        return;
    }
    running.framesToSkip = tween.skipUpdates;
    // Set before the callbacks, so that one that throws cannot make a finished tween run again.
    running.over = finished;
    // With a time of 2 and a count of 3, 5 elapsed leaves 1 and so a share of 0.5 before easing. A
    // time of 0 is finished at once and never reaches the division.
    running.setShare(finished ? 1 : tween.easing(std::fmod(elapsed, tween.time) / tween.time));
    call(tween, tween.onUpdate);
    if (finished) {
        call(tween, tween.onComplete);
    }
}

} // namespace plumwick
