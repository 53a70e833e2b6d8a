/*
 * Shakes by a chain of short tweens, each of which ends in `onMoved`, where the next is started or
 * the shake ends. `m_place` holds the resting position while a shake runs and is empty otherwise.
 */
#include "client/display/level/Shake.h"

#include "framework/tools/CTools.h"
#include "runtime/Application.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/time/Tweens.h"

#include <cmath>

namespace plumwick {

void Shake::startCounted(Callback<> onDone)
{
    m_onDone = std::move(onDone);
    start(MOVES);
}

void Shake::startEndless()
{
    start(std::nullopt);
}

void Shake::stop()
{
    if (m_place) {
        app().tweens().removeAll(m_object);
        m_object.setPosition(m_place->x, m_place->y);
        m_place.reset();
    }
}

void Shake::start(std::optional<int> moves)
{
    // Puts the object back first, so that a restart in mid-move does not take a displaced position
    // for the resting place.
    stop();
    m_place = Point{m_object.x(), m_object.y()};
    m_movesLeft = moves;
    move();
}

void Shake::move()
{
    const double x = std::trunc(m_place->x + randomOffset());
    const double y = std::trunc(m_place->y + randomOffset());
    app().tweens().add(
        m_object,
        {.to = {{"x", x}, {"y", y}}, .time = TIME_SHAKE, .onComplete = {this, [this] { onMoved(); }}});
}

void Shake::onMoved()
{
    // An empty count means an endless shake. From 5, the fifth finished move reaches 0.
    if (m_movesLeft && --*m_movesLeft == 0) {
        stop();
        m_onDone();
    } else {
        move();
    }
}

// The difference of two draws, so that small moves are the most frequent.
int Shake::randomOffset() const
{
    const int forth = CTools::randomInt(0, 2 * m_amplitude);
    const int back = CTools::randomInt(0, 2 * m_amplitude);
    return forth - back;
}

} // namespace plumwick
