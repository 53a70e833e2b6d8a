#pragma once

#include "client/controller/popup/PopupSlot.h"
#include "framework/tools/CStepManager.h"
#include "runtime/events/EventDispatcher.h"

#include <functional>

namespace plumwick {

class CCtrlPopupExtro;
class CCtrlPopupQuit;
class CCtrlPopupSettings;
class CCtrlPopupSolution;
class CGuiGame;
class CLevelDescClient;
class CLevelView;
class CTqGameplay;
class CWinView;
class LevelLoader;
class LevelTutorial;
class ScreenPreparation;
struct CLevelData;
struct CSolutionData;

// One play of one level, from its files to its recorded result; a replay is a new controller. It builds the
// board, the HUD and the rules, and runs the steps from the advertisement to the result popup.
//
// It sends `EventGame::INITIALISED` when the level can be shown, and goes on at the next `nextStep`. It sends
// `EventGame::END_GAME` when the level is over, having set `replayGame` if the player wants it again.
//
// A play is recorded exactly once, because it can only be left while the HUD is running: the end of play
// stops the HUD, and closes any popup that the HUD had opened.
class CCtrlLevel : public EventDispatcher {
public:
    CCtrlLevel();
    ~CCtrlLevel() override;

    // Lists the steps. The constructor calls it.
    void initController();
    // Starts loading. The description must outlive the controller.
    void init(const CLevelDescClient& levelDesc);
    void nextStep();
    void show();
    void hide();
    void dispose();

    // The steps that lead into play, in their order.
    void showInterstitial();
    void hideLoading();
    void objectiveGame();
    void showTutoIngame();
    void showGame();

private:
    void build(const CLevelData& levelData, const CSolutionData& solData);
    // Readies the board, its effects and its win card while the tip is read.
    void prepare();

    // The steps that follow play, in their order.
    void cinematicEnd();
    void showPopupBuySolution();
    void showExtro();
    void endGame();

    // Shows the card given, or else a new one.
    template <class Card>
    void showCard(std::string_view finishedEvent, Owned<Card> filled = nullptr);

    void showPopupSettings();
    void showPopupQuit();
    void onQuitAnswered(const CCtrlPopupQuit& answer);
    void pauseGame();
    void resumeGame();
    void quitGame();
    void retryGame();
    void onEndGame();

    void onSolutionAnswered(const CCtrlPopupSolution& answer);
    void acceptLoss();
    void restartWithSolution();
    void returnInGameWhenDone();
    void returnInGame();

    const CLevelDescClient* m_levelDesc = nullptr;
    CStepManager m_stepManager;
    Owned<LevelLoader> m_loader;
    Ref<CLevelView> m_view;
    Owned<CGuiGame> m_gui;
    Owned<CTqGameplay> m_gameplay;
    Owned<LevelTutorial> m_tutorial;
    // Readies the board under the loading screen; `m_afterPreparation` waits for it.
    Owned<ScreenPreparation> m_preparation;
    std::function<void()> m_afterPreparation;

    // The objective card, or the card of the outcome.
    Owned<EventDispatcher> m_card;
    // The card of a win, filled and readied with the board: its title, lettered large as it zooms in, took
    // longer than a frame at 1536 × 2048 in the frame that showed it.
    Owned<CWinView> m_winCard;
    PopupSlot<CCtrlPopupSettings> m_popupSettings;
    PopupSlot<CCtrlPopupQuit> m_popupQuit;
    PopupSlot<CCtrlPopupSolution> m_popupSolution;
    PopupSlot<CCtrlPopupExtro> m_popupExtro;
    // The two halves of a restart with the solution.
    bool m_solutionIsReady = false;
    bool m_animSolutionFinished = false;
};

} // namespace plumwick
