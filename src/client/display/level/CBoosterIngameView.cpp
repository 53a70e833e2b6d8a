/*
 * Runs a booster button as a small state machine. enter() is the single place where the state
 * changes; it redraws the button, resets the gauge and decides whether the timer runs. A tap moves
 * Ready to Reloading, and the last step of the gauge moves it back to Ready. pause() and resume()
 * touch just the timer, so the steps already filled are kept.
 */
#include "client/display/level/CBoosterIngameView.h"

#include "client/data/CBoosterData.h"
#include "client/display/level/CLevelView.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {
namespace {

// In milliseconds. The timer rounds it up to 600, so a reload takes a fifth longer than its definition says.
constexpr double GAUGE_STEP = 500;

} // namespace

void CBoosterIngameView::init(const CLevelView& view, Clip& clip, const CBoosterData* boostData)
{
    m_view = &view;
    m_mc = &clip;
    m_mc->setVisible(boostData != nullptr);
    if (boostData != nullptr) {
        // A timerReload of 10 gives 10 * 2 = 20 steps.
        m_stepsToFill = boostData->timerReload * (1000 / GAUGE_STEP);
        m_mc->child("booster_on").listen(TouchEvent::TAP, this, &CBoosterIngameView::onTap);
    }
    enter(State::Idle);
}

void CBoosterIngameView::dispose()
{
    endCallbacks();
    pause();
}

void CBoosterIngameView::start()
{
    enter(State::Ready);
}

void CBoosterIngameView::lockWithSolution()
{
    enter(State::Locked);
}

void CBoosterIngameView::pause()
{
    CTimer::getInstance().removeTimer(m_timerAnim);
}

void CBoosterIngameView::resume()
{
    // Stopping first keeps two timers from running at once. In the states other than Reloading,
    // stopping is all that this call does.
    pause();
    if (m_state == State::Reloading) {
        m_timerAnim =
            CTimer::getInstance().addTimer(GAUGE_STEP, CTimer::ENDLESS, {this, [this] { stepGauge(); }});
    }
}

void CBoosterIngameView::enter(State state)
{
    // Set before the resume() below, which reads it to decide whether the gauge needs its timer.
    m_state = state;
    const bool ready = state == State::Ready;
    const bool spent = state == State::Reloading || state == State::Locked;

    Clip& button = m_mc->clip("booster_on");
    button.setVisible(!spent);
    button.setHandCursor(ready);
    m_mc->child("booster_off").setVisible(spent);
    if (ready) {
        button.clip("blink_anim").playFrom(1);
    } else {
        button.clip("blink_anim").stopAt(1);
    }

    m_stepsFilled = 0;
    showGauge(spent ? 0 : 1);
    resume();
}

void CBoosterIngameView::onTap()
{
    if (m_state == State::Ready && !m_view->locked) {
        CAudioManagerClient::playSFX("sfx_ig_loupe_start");
        dispatch(EventClient::ACTIVE_BOOSTER_INGAME);
        enter(State::Reloading);
    }
}

void CBoosterIngameView::stepGauge()
{
    if (++m_stepsFilled < m_stepsToFill) {
        // m_stepsToFill is a double, so the division keeps its fraction: step 5 of 20 shows 0.25.
        showGauge(m_stepsFilled / m_stepsToFill);
    } else {
        CAudioManagerClient::playSFX("sfx_ig_loupe_filled");
        enter(State::Ready);
    }
}

void CBoosterIngameView::showGauge(double share) const
{
    m_mc->child("booster_off.mask_boost").setScaleY(share);
}

} // namespace plumwick
