#pragma once

#include "framework/tools/CTimer.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"
#include "shareddata/CData.h"

namespace plumwick {

class CBoosterIngameView;
class CLevelDescClient;
class CLevelView;
class Clip;

// The HUD of a level: the objective, the tap counter, three buttons, the booster and its hint animation. It
// also counts the seconds of play. Its buttons send `SHOW_POPUP_SETTINGS`, `SHOW_POPUP_QUIT` and
// `REPLAY_GAME`, and only while play is running: not before its start, in a pause or after its end.
class CGuiGame : public EventDispatcher {
public:
    CGuiGame();
    ~CGuiGame() override;

    // The view must outlive the HUD's play.
    void init(const CLevelView& view, const CLevelDescClient& levelDesc);
    void dispose();

    void start();
    void pause();
    void resume();
    // Stops the seconds alone.
    void stopTimer();
    // Writes the seconds into the play record.
    void endGame();
    // Play starts over on the same board, after a bought solution.
    void returnInGame();
    void lockSolution();

    void updateNbWallDestroyed(int walls);
    void updateHits();
    // The animation covers the board at once, and sends `CREATE_HINT_TILES` and then `START_HINT_TILES`.
    void showFxHint();

private:
    void initObjectives();
    void initButtons();
    void initBooster(const CLevelView& view, const CLevelDescClient& levelDesc);
    void setRunning(bool running);

    Clip* m_mc = nullptr;
    CData m_objective;
    Owned<CBoosterIngameView> m_boosterIngame;
    // The seconds of play.
    int m_count = 0;
    CTimer::Id m_countTimer = 0;
};

} // namespace plumwick
