#pragma once

#include "client/controller/gameplay/SolutionGuide.h"
#include "client/controller/gameplay/rules/PairPath.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <optional>
#include <vector>

namespace plumwick {

class CGuiGame;
class CLevelDescClient;
class CannonStep;

// The rules of one play. It keeps no board of its own: it reads the board view's tiles, answers the view's
// requests, and has it show every consequence. When the play is decided it writes the outcome into
// `CScoreClient` and sends `EventGame::END_GAME`.
//
// The view closes its input at every tap. Only a lock test that finds a pair opens it again, so there is one
// move at a time: pair check, drawn path, shots or removal, then the lock test or the objective.
class CTqGameplay : public EventDispatcher {
public:
    CTqGameplay();
    ~CTqGameplay() override;

    // The view, the level and the HUD must outlive the play.
    void init(CLevelView& view, const CLevelDescClient& levelDesc, CGuiGame& gui, CSolutionData solData);
    // Without `newRecord`, play goes on with the record that `activeSolution` has set up.
    void start(bool newRecord = true);
    void dispose();

    // Where a move goes on once its path has been drawn, and once its last shot has ended.
    void checkCannon();
    void endAnimCannon();

    // Shows the hint, without counting a use of the booster.
    void getTilesNotLocked();

    // Turns solution mode on, and sends `SOLUTION_IS_READY` before it returns.
    void activeSolution(bool rebuild = true);
    // Offers the next tile of the solution.
    void playSoluce();
    void activeBoosterEndGame();

private:
    std::optional<PairPath> checkWays(const CTileView& first, const CTileView& second) const;
    void checkPairSelected();
    void refusePair(std::string_view reasonKey);
    void checkEndGame();
    void checkGameIsLocked();
    void checkObjective();
    void onBombExploded();
    void showGameOver();
    void endGame();

    void activeBoosterIngame();
    std::vector<CTileView*> findHintSet() const;

    CLevelView* m_view = nullptr;
    CGuiGame* m_gui = nullptr;
    const CLevelDescClient* m_levelDesc = nullptr;
    Owned<CannonStep> m_cannons;
    SolutionGuide m_guide;
    int m_pairFounded = 0;
};

} // namespace plumwick
