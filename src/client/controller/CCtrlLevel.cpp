/*
 * Runs one play of a level as a chain of asynchronous steps. init starts the loading, build
 * creates the parts once the files are in, and after a fixed wait the step manager goes through
 * the steps listed in initController. A step lasts until nextStep is called, often from an event
 * or a popup's answer, while ending the step manager skips the steps that are left. The outcome
 * passes between steps through CScoreClient, and the wish to replay through CCtrlMyData.
 */
#include "client/controller/CCtrlLevel.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/gameplay/CTqGameplay.h"
#include "client/controller/gameplay/ForcedOutcome.h"
#include "client/controller/level/LevelLoader.h"
#include "client/controller/level/LevelTutorial.h"
#include "client/controller/level/PlayReports.h"
#include "client/controller/popup/CCtrlPopupExtro.h"
#include "client/controller/popup/CCtrlPopupQuit.h"
#include "client/controller/popup/CCtrlPopupSettings.h"
#include "client/controller/popup/CCtrlPopupSolution.h"
#include "client/data/CScoreClient.h"
#include "client/display/CLoseView.h"
#include "client/display/CObjectiveView.h"
#include "client/display/CWinView.h"
#include "client/display/ReadiedClips.h"
#include "client/display/level/CGuiGame.h"
#include "client/display/level/CLevelView.h"
#include "client/event/EventClient.h"
#include "client/services/CAdMob.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/debug/CDebug.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/tools/CWaiter.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace plumwick {
namespace {

// Named because returnInGame jumps back to this step, so both places must use the same string.
constexpr std::string_view STEP_GAME = "game";
// In frames: the time to read the tip of the loading screen.
constexpr int TIP_READING_TIME = 105;
constexpr double MUSIC_VOLUME = 0.8;

// Counts this start of a level, and tells whether it is the one for an advertisement.
bool takeInterstitialTurn()
{
    CCtrlMyData& player = CCtrlMyData::getInstance();
    // The order of the two tests matters: below the minimum story level the counter is not raised
    // at all. With an ADMOB_INTER_NB_START of 3, the first two counted starts return false, and
    // the third sets the counter back to 0 and returns true.
    if (player.getMyidStory() < *Constants::ADMOB_INTER_LEVEL_STORY_MIN ||
        ++player.nbStart < *Constants::ADMOB_INTER_NB_START) {
        return false;
    }
    player.nbStart = 0;
    return true;
}

// Takes both Owned and Ref pointers. The null test lets dispose run on a level whose parts were
// not built yet, or whose win card has already been handed to showCard.
template <class Pointer>
void disposeAndDrop(Pointer& part)
{
    if (part) {
        part->dispose();
        part.reset();
    }
}

} // namespace

CCtrlLevel::CCtrlLevel()
{
    initController();
}

CCtrlLevel::~CCtrlLevel() = default;

void CCtrlLevel::initController()
{
    // Wraps a member function as a step. The order of the calls below is the order of play, so a
    // new step must be added at its place in the sequence.
    const auto addStep = [this](std::string_view name, void (CCtrlLevel::*step)()) {
        m_stepManager.addStepAsynch(name, {&m_stepManager, [this, step] { (this->*step)(); }});
    };
    addStep("showInterstitialAds", &CCtrlLevel::showInterstitial);
    addStep("hideLoading", &CCtrlLevel::hideLoading);
    addStep("objective", &CCtrlLevel::objectiveGame);
    addStep("tuto", &CCtrlLevel::showTutoIngame);
    addStep(STEP_GAME, &CCtrlLevel::showGame);
    addStep("cinematicEnd", &CCtrlLevel::cinematicEnd);
    addStep("solution", &CCtrlLevel::showPopupBuySolution);
    addStep("showExtro", &CCtrlLevel::showExtro);
}

void CCtrlLevel::init(const CLevelDescClient& levelDesc)
{
    m_levelDesc = &levelDesc;
    m_loader =
        makeOwned<LevelLoader>(levelDesc, LevelLoader::Done{this, std::bind_front(&CCtrlLevel::build, this)});
}

// Called by the loader when the files are in. The view is set up first because the HUD needs it,
// and the rules come after both because they work on the two.
void CCtrlLevel::build(const CLevelData& levelData, const CSolutionData& solData)
{
    m_gui = makeOwned<CGuiGame>();
    m_view = makeRef<CLevelView>();
    m_gameplay = makeOwned<CTqGameplay>();
    m_view->init(levelData, *m_levelDesc, *m_gui);
    m_gui->init(*m_view, *m_levelDesc);
    m_gameplay->init(*m_view, *m_levelDesc, *m_gui, solData);
    // The loader has done its work. Nothing after this line reads levelData or solData, which came
    // from it.
    m_loader.reset();
    CAudioManagerClient::prepareMusic(m_levelDesc->sound);
    m_winCard = makeOwned<CWinView>();
    m_winCard->init(*m_levelDesc);
    prepare();

    // Cleared before the steps start, so that an outcome forced earlier does not decide this play.
    clearForcedOutcome();
    CWaiter::after(TIP_READING_TIME, {this, [this] { m_stepManager.start({this, [this] { endGame(); }}); }});
}

void CCtrlLevel::prepare()
{
    std::vector<CLayerManager::Arrival> arrivals{{m_view, Constants::LAYER_GAME},
                                                 {m_winCard->standReady(), Constants::LAYER_POPUP}};
    ReadiedClips effects;
    m_view->readyEffects(effects, Constants::LAYER_GAME);
    std::ranges::move(effects.takeArrivals(), std::back_inserter(arrivals));
    const auto ready = [this] {
        // The stored function is taken out before it is called, so it runs once at most. It is
        // empty when the board is ready before hideLoading has asked for it, and then there is
        // nothing to do here.
        if (const auto then = std::exchange(m_afterPreparation, {})) {
            then();
        }
    };
    m_preparation = CLayerManager::getInstance().prepare(arrivals, {this, ready});
}

void CCtrlLevel::nextStep()
{
    m_stepManager.endStep();
}

void CCtrlLevel::show()
{
    CAudioManagerClient::playMusic(m_levelDesc->sound, MUSIC_VOLUME);
    CLayerManager::getInstance().addChild(m_view, Constants::LAYER_GAME);
}

void CCtrlLevel::hide()
{
    CAudioManagerClient::stopMusic();
    // The view does not exist until build has run, and the level may be hidden before that.
    if (m_view) {
        CLayerManager::getInstance().removeChild(*m_view);
    }
}

void CCtrlLevel::dispose()
{
    // Callbacks, steps and popups end first, so that none of them reaches a part that is being
    // taken down. The parts then go in the reverse order of their setup: the rules use the HUD and
    // the view, and the HUD uses the view.
    endCallbacks();
    m_stepManager.dispose();
    m_popupSettings.dismiss();
    m_popupQuit.dismiss();
    m_loader.reset();
    m_preparation.reset();
    m_afterPreparation = {};
    m_tutorial.reset();
    disposeAndDrop(m_winCard);
    disposeAndDrop(m_gameplay);
    disposeAndDrop(m_gui);
    disposeAndDrop(m_view);
    m_levelDesc = nullptr;
}

// When no advertisement is due, the step ends at once. Otherwise it ends with the first of two
// events, the failure of the advertisement or its closing.
void CCtrlLevel::showInterstitial()
{
    if (!takeInterstitialTurn()) {
        nextStep();
        return;
    }
    CEventManager& bus = CEventManager::getInstance();
    bus.listen(EventClient::INTERSTITIAL_AD_FAILED, this, &CCtrlLevel::nextStep);
    bus.listen(EventClient::INTERSTITIAL_HIDE, this, &CCtrlLevel::nextStep);
    CAdMob::getInstance().showInterstitialAd();
}

void CCtrlLevel::hideLoading()
{
    // Drops the two advertisement listeners of the step before. If they stayed, a late
    // advertisement event would call nextStep and cut short whatever step was then running.
    CEventManager::getInstance().unlistenAll(this);
    // The time for the tip is always enough to ready the board, but the board must not come before that.
    const auto initialised = [this] { dispatch(EventClient(EventGame::INITIALISED)); };
    if (m_preparation->isReady()) {
        initialised();
    } else {
        // Left for the callback in prepare, which calls it when the board is ready. Either way
        // INITIALISED is sent from one place only, and this step does not end itself.
        m_afterPreparation = initialised;
    }
}

void CCtrlLevel::objectiveGame()
{
    showCard<CObjectiveView>(EventClient::OBJECTIVE_VIEW_FINISHED);
}

void CCtrlLevel::showTutoIngame()
{
    m_tutorial = makeOwned<LevelTutorial>(*m_view, *m_gameplay);
    m_tutorial->showIfDue(m_levelDesc->id);
    // The step does not wait for the tutorial. The object stays in m_tutorial until dispose, so
    // the tutorial can go on during play.
    nextStep();
}

void CCtrlLevel::showGame()
{
    reportStart(*m_levelDesc);
    CDebug::log("Show Game");

    // These listeners stay for the whole life of the level. After a restart with the solution they
    // serve the second round too, which is why returnInGame does not add them again.
    m_gameplay->listen(EventGame::END_GAME, this, &CCtrlLevel::onEndGame);
    m_gameplay->start();
    m_gui->listen(EventClient::SHOW_POPUP_SETTINGS, this, &CCtrlLevel::showPopupSettings);
    m_gui->listen(EventClient::SHOW_POPUP_QUIT, this, &CCtrlLevel::showPopupQuit);
    m_gui->listen(EventGame::REPLAY_GAME, this, &CCtrlLevel::retryGame);
    m_gui->start();

    // The play starts with the solution already active, so the HUD's solution control is locked
    // before the solution is played out.
    if (CScoreClient::getInstance().solutionActived) {
        m_gui->lockSolution();
        trackLevel(*m_levelDesc, "SOLUTION_ACTIVE");
        m_gameplay->activeSolution(false);
        m_gameplay->playSoluce();
    }
    m_view->resumeAnim();
}

void CCtrlLevel::cinematicEnd()
{
    const CScoreClient& score = CScoreClient::getInstance();
    // Tested before the win, so a play that was abandoned is recorded as a quit whatever else the
    // score says. Ending the step manager then skips both the solution offer and the result popup.
    if (score.abandon) {
        recordQuit(*m_levelDesc);
        m_stepManager.end();
    } else if (score.win) {
        CAudioManagerClient::stopMusic();
        recordWin(*m_levelDesc);
        // Moving the card out leaves m_winCard null, so from here on only m_card owns it.
        showCard<CWinView>(EventClient::CINEMATIC_END_VIEW_FINISHED, std::move(m_winCard));
    } else {
        // A loss is recorded only once the player has turned the solution down.
        showCard<CLoseView>(EventClient::CINEMATIC_END_VIEW_FINISHED);
    }
}

// Offers the solution after a loss. A player who already owns it for this level has nothing to
// buy, so the loss is recorded straight away.
void CCtrlLevel::showPopupBuySolution()
{
    if (CScoreClient::getInstance().win) {
        nextStep();
    } else if (CCtrlMyData::getInstance().owns(Constants::TYPE_SOLUTION, m_levelDesc->id)) {
        acceptLoss();
    } else {
        m_popupSolution.ask({this, std::bind_front(&CCtrlLevel::onSolutionAnswered, this)}, *m_levelDesc);
    }
}

void CCtrlLevel::showExtro()
{
    // The popup must be open before a listener can be added to it. A replay only sets the flag and
    // hides the popup, so both ways out end the step through the same closing callback.
    m_popupExtro.open({this, [this] { nextStep(); }}, *m_levelDesc);
    m_popupExtro->listen(EventGame::REPLAY_GAME, this, [this] {
        CCtrlMyData::getInstance().replayGame = true;
        m_popupExtro.hide();
    });
}

void CCtrlLevel::endGame()
{
    dispatch(EventClient(EventGame::END_GAME));
}

// The step ends with the card.
template <class Card>
void CCtrlLevel::showCard(std::string_view finishedEvent, Owned<Card> filled)
{
    if (!filled) {
        filled = makeOwned<Card>();
        filled->init(*m_levelDesc);
    }
    // Taken before the move because m_card keeps the card as a plain EventDispatcher, through
    // which the calls below could not be made.
    Card& card = *filled;
    m_card = std::move(filled);

    card.listenOnce(finishedEvent, this, [this, &card] {
        card.hide();
        card.dispose();
        m_card.reset();
        nextStep();
    });
    card.show();
}

void CCtrlLevel::showPopupSettings()
{
    pauseGame();
    m_popupSettings.open({this, [this] { resumeGame(); }}, SettingsContext::GAME);
}

void CCtrlLevel::showPopupQuit()
{
    pauseGame();
    m_popupQuit.ask({this, std::bind_front(&CCtrlLevel::onQuitAnswered, this)}, *m_levelDesc);
}

// Closing the popup without a choice counts as going on with the game.
void CCtrlLevel::onQuitAnswered(const CCtrlPopupQuit& answer)
{
    if (answer.quitGame) {
        quitGame();
    } else if (answer.retryGame) {
        retryGame();
    } else {
        resumeGame();
    }
}

// Pauses the HUD and the view's animation but not the rules, so the play can still be decided
// while a popup is open; onEndGame deals with that.
void CCtrlLevel::pauseGame()
{
    m_gui->pause();
    m_view->pauseAnim();
}

void CCtrlLevel::resumeGame()
{
    m_gui->resume();
    m_view->resumeAnim();
}

void CCtrlLevel::quitGame()
{
    // Set before the step ends, because cinematicEnd comes next and reads it to record a quit.
    CScoreClient::getInstance().abandon = true;
    nextStep();
}

// Skips the remaining steps, cinematicEnd included, so the loss has to be recorded here.
void CCtrlLevel::retryGame()
{
    recordLoss(*m_levelDesc);
    CCtrlMyData::getInstance().replayGame = true;
    m_stepManager.end();
}

// A move or a bomb goes on under a popup, and may decide the play there.
void CCtrlLevel::onEndGame()
{
    // The popups go before the step ends, so that neither can resume, quit or retry a play that is
    // already decided.
    m_popupSettings.dismiss();
    m_popupQuit.dismiss();
    nextStep();
}

void CCtrlLevel::onSolutionAnswered(const CCtrlPopupSolution& answer)
{
    if (answer.retry) {
        retryGame();
    } else if (answer.activeSolution) {
        // The offer has counted the lost play after its own writes.
        CCtrlMyData::getInstance().saveMyData();
        restartWithSolution();
    } else {
        acceptLoss();
    }
}

void CCtrlLevel::acceptLoss()
{
    CAudioManagerClient::stopMusic();
    recordLoss(*m_levelDesc);
    nextStep();
}

// The board is set up afresh behind the closed curtain. Play goes on once both that and the curtain are done,
// whichever ends last.
void CCtrlLevel::restartWithSolution()
{
    // Both flags start afresh before any listener is set. The animation starts last, as its
    // START_SOLUTION event is what sets off the work on the board.
    m_solutionIsReady = false;
    m_animSolutionFinished = false;
    m_view->listenOnce(EventClient::START_SOLUTION, this, [this] { m_gameplay->activeSolution(); });
    m_gameplay->listenOnce(EventClient::SOLUTION_IS_READY, this, [this] {
        CDebug::log("solution booster end ready");
        m_solutionIsReady = true;
        clearForcedOutcome();
        returnInGameWhenDone();
    });
    m_view->listenOnce(EventClient::ANIM_SOLUTION_FINISHED, this, [this] {
        CDebug::log("anim booster end finished");
        m_animSolutionFinished = true;
        returnInGameWhenDone();
    });
    m_view->showAnimSolution();
}

void CCtrlLevel::returnInGameWhenDone()
{
    // Called by both halves. The first to finish finds the other flag still false and does
    // nothing; the second goes on.
    if (m_solutionIsReady && m_animSolutionFinished) {
        returnInGame();
    }
}

void CCtrlLevel::returnInGame()
{
    CDebug::log("active booster endGame");
    m_view->hideAnimSolution();
    // The current step is the solution offer, so without this the next end of play would lead to
    // the result popup instead of cinematicEnd. The start is not reported again, as reportStart is
    // called only in showGame.
    m_stepManager.setCurrentStep(STEP_GAME);
    m_gameplay->start(false);
    m_gui->returnInGame();
    m_view->resumeAnim();
    m_gui->lockSolution();
    m_gameplay->playSoluce();
}

} // namespace plumwick
