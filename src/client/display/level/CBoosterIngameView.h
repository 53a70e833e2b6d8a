#pragma once

#include "framework/tools/CTimer.h"
#include "runtime/events/EventDispatcher.h"

namespace plumwick {

class CLevelView;
class Clip;
struct CBoosterData;

// The HUD's booster button. A tap sends `ACTIVE_BOOSTER_INGAME` and empties it; it costs nothing, and is
// ready again when its gauge has filled.
class CBoosterIngameView : public EventDispatcher {
public:
    // Without a definition the button stays hidden. The view and the clip must outlive the booster's play.
    void init(const CLevelView& view, Clip& clip, const CBoosterData* boostData);
    void dispose();

    void start();
    // Empty and dead for the rest of the play.
    void lockWithSolution();
    void endGame() { pause(); }
    // The gauge stands still between these two.
    void pause();
    void resume();

private:
    enum class State { Idle, Ready, Reloading, Locked };

    void enter(State state);
    void onTap();
    void stepGauge();
    void showGauge(double share) const;

    const CLevelView* m_view = nullptr;
    Clip* m_mc = nullptr;
    State m_state = State::Idle;
    double m_stepsToFill = 0;
    int m_stepsFilled = 0;
    CTimer::Id m_timerAnim = 0;
};

} // namespace plumwick
