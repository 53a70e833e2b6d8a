#include "runtime/time/Tweens.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

// Thirtieths of a second do not add up exactly.
constexpr double TIME_TOLERANCE = 1e-9;

void complete(const Tween& tween)
{
    try {
        tween.onComplete();
    } catch (const std::exception& error) {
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
    std::vector<Move> moves;
    bool begun = false;
    bool over = false;

    bool isLiveOn(const Animatable& object) const { return target == &object && isLive(); }
    bool isLive() const { return !over && !lease.expired(); }
};

void Tweens::add(Animatable& target, Tween tween)
{
    const double start = timeFor(tween) + tween.delay;
    m_running.push_back(
        std::make_shared<Running>(Running{&target, target.animationLease(), std::move(tween), start}));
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

void Tweens::begin(Running& running)
{
    for (const Tween::Goal& goal : running.tween.to) {
        for (const auto& earlier : m_running) {
            if (earlier->begun && earlier->isLiveOn(*running.target)) {
                const auto taken = std::erase_if(earlier->moves, [&](const Running::Move& move) {
                    return move.property == goal.property;
                });
                earlier->over = taken > 0 && earlier->moves.empty();
            }
        }
        if (const auto from = running.target->property(goal.property)) {
            running.moves.push_back({goal.property, *from, goal.value});
        }
    }
    running.begun = true;
}

void Tweens::advance(Running& running)
{
    const Tween& tween = running.tween;
    const double elapsed = timeFor(tween) - running.start;
    if (elapsed < -TIME_TOLERANCE) {
        return;
    }
    if (!running.begun) {
        begin(running);
    }
    running.over = elapsed >= tween.time - TIME_TOLERANCE;
    const double way = running.over ? 1 : tween.easing(elapsed / tween.time);
    const bool finished = running.over;
    for (const Running::Move& move : running.moves) {
        running.target->setProperty(move.property, std::lerp(move.from, move.to, way));
    }
    if (finished) {
        complete(tween);
    }
}

} // namespace plumwick
