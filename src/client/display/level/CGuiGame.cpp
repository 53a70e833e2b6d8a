/*
 * Runs the buttons, objective lines, hit counter, clock and booster of a level's HUD, on clips
 * that belong to the level view. Taps and the booster's signal are passed on as this object's own
 * events. init() leaves the HUD buttons disabled until start(); pause() and resume() then switch
 * those buttons, the clock and the booster's gauge together, and endGame() hands the counted
 * seconds to the score. The booster exists from init() to dispose(), and the methods used in
 * between rely on it without a check.
 */
#include "client/display/level/CGuiGame.h"

#include "client/controller/CStatics.h"
#include "client/data/CLevelDescClient.h"
#include "client/data/CScoreClient.h"
#include "client/display/level/CBoosterIngameView.h"
#include "client/display/level/CLevelView.h"
#include "client/display/level/LevelText.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

#include <array>

namespace plumwick {
namespace {

struct HudButton {
    std::string_view name;
    std::string_view event;
    // Whether a tap plays the button click from here.
    bool clicks;
};

constexpr std::array BUTTONS{
    HudButton{"gui_options", EventClient::SHOW_POPUP_SETTINGS, true},
    HudButton{"bt_quit", EventClient::SHOW_POPUP_QUIT, true},
    HudButton{"bt_reload", EventGame::REPLAY_GAME, false},
};

// The frames of the second objective line.
constexpr int WALLS_FRAME = 2;
constexpr int BOMBS_FRAME = 3;

} // namespace

CGuiGame::CGuiGame() = default;
CGuiGame::~CGuiGame() = default;

void CGuiGame::init(const CLevelView& view, const CLevelDescClient& levelDesc)
{
    m_mc = &view.gui();
    // Set before initObjectives(), which reads it directly and again through
    // updateNbWallDestroyed().
    m_objective = levelDesc.objective();

    setLevelText(m_mc->text("click_counter.txt_1"), "GUI_GAME_CLICK");
    setLevelText(m_mc->text("click_counter.txt_2"), "0");
    m_mc->clip("booster_hint").setTakesTouches(false);
    initObjectives();
    initButtons();
    initBooster(view, levelDesc);
    setRunning(false);
}

void CGuiGame::dispose()
{
    endCallbacks();
    stopTimer();
    // Empty when dispose() comes before init() or a second time.
    if (m_boosterIngame) {
        m_boosterIngame->dispose();
        m_boosterIngame.reset();
    }
}

void CGuiGame::initObjectives()
{
    m_mc->clip("objective_1").stopAt(1);
    setLevelText(m_mc->text("objective_1.txt_1"), "OBJ_BASE");

    Clip& second = m_mc->clip("objective_2");
    if (m_objective.type == Constants::GAMEPLAY_BOMBES) {
        // The frame is chosen before the text is set, and each objective writes to its own fields:
        // txt_4 here, txt_2 and txt_3 for the walls.
        second.stopAt(BOMBS_FRAME);
        setLevelText(second.text("txt_4"), "OBJ_BOMB");
    } else if (m_objective.type == Constants::GAMEPLAY_DESTROY_WALL) {
        second.stopAt(WALLS_FRAME);
        // The number has a field of its own, so every dictionary puts it at the end of the text.
        setLevelText(second.text("txt_2"), "OBJ_WALL", {{"[NB_WALLS]", ""}});
        updateNbWallDestroyed(0);
    } else {
        second.setVisible(false);
    }
}

void CGuiGame::initButtons()
{
    for (const HudButton& button : BUTTONS) {
        m_mc->button(button.name).listen(TouchEvent::TAP, this, [this, button] {
            if (button.clicks) {
                CAudioManagerClient::playButtonClick();
            }
            dispatch(button.event);
        });
    }
}

void CGuiGame::initBooster(const CLevelView& view, const CLevelDescClient& levelDesc)
{
    // A null result is passed on as it is: the booster then hides its clip and listens for no tap.
    const CBoosterData* definition =
        CStatics::getInstance().getBoost(levelDesc.boosterIn(Constants::BOOSTER_INGAME));
    m_boosterIngame = makeOwned<CBoosterIngameView>();
    m_boosterIngame->init(view, m_mc->clip("gui_booster"), definition);
    m_boosterIngame->listen(EventClient::ACTIVE_BOOSTER_INGAME, this,
                            [this] { dispatch(EventClient::ACTIVE_BOOSTER_INGAME); });
}

void CGuiGame::start()
{
    setRunning(true);
    m_boosterIngame->start();
}

void CGuiGame::pause()
{
    setRunning(false);
    m_boosterIngame->pause();
}

void CGuiGame::resume()
{
    setRunning(true);
    m_boosterIngame->resume();
}

void CGuiGame::endGame()
{
    setRunning(false);
    CScoreClient::getInstance().time = m_count;
    m_boosterIngame->endGame();
}

void CGuiGame::returnInGame()
{
    // The clock starts over, while the hits are shown as the score now holds them.
    m_count = 0;
    resume();
    updateHits();
}

void CGuiGame::lockSolution()
{
    m_boosterIngame->lockWithSolution();
}

void CGuiGame::setRunning(bool running)
{
    for (const HudButton& button : BUTTONS) {
        m_mc->button(button.name).setEnabled(running);
    }
    // Removing the old timer first means that two calls in a row with true leave one clock, not
    // two. m_count is untouched, so after a pause the time goes on from where it stood.
    stopTimer();
    if (running) {
        m_countTimer = CTimer::getInstance().addTimer(1000, CTimer::ENDLESS, {this, [this] { ++m_count; }});
    }
}

void CGuiGame::stopTimer()
{
    CTimer::getInstance().removeTimer(m_countTimer);
}

void CGuiGame::updateNbWallDestroyed(int walls)
{
    // Other objectives have no wall count, so for them the call does nothing. With 3 walls down of
    // 12, the field reads "3 / 12".
    if (m_objective.type == Constants::GAMEPLAY_DESTROY_WALL) {
        setLevelText(m_mc->text("objective_2.txt_3"),
                     std::to_string(walls) + " / " + std::to_string(m_objective.wholeValue()));
    }
}

void CGuiGame::updateHits()
{
    m_mc->text("click_counter.txt_2").setText(std::to_string(CScoreClient::getInstance().hits));
}

void CGuiGame::showFxHint()
{
    Clip& animation = m_mc->clip("booster_hint");
    // The clip takes touches from here until its tile_hint_animation event, and lets them through
    // again before START_HINT_TILES goes out.
    animation.setTakesTouches(true);
    animation.listenOnce("tile_hint_creation", this, [this] { dispatch(EventClient::CREATE_HINT_TILES); });
    animation.listenOnce("tile_hint_animation", this, [this, &animation] {
        animation.setTakesTouches(false);
        dispatch(EventClient::START_HINT_TILES);
    });
    // Arriving at the first frame stops the clip, so it is set going only afterwards.
    animation.stopAt(1);
    animation.play();
}

} // namespace plumwick
