/*
 * Leads the game from start-up to the title menu, the map and a level, and back. The constructor
 * prepares settings and layers and runs the loading steps, whose last event calls buildMap;
 * onMapReady then shows the menu or the map, as m_menuWanted says. Choosing a level closes the map
 * before the level is made, and the end of a level leads to a replay or to a new map. The screens
 * report by events, so listeners are set before the init call that may send them.
 */
#include "client/game/CLaunch.h"

#include "client/alias/MainPackageClient.h"
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CCtrlLevel.h"
#include "client/controller/CCtrlMap.h"
#include "client/controller/CCtrlMenu.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CSaveFile.h"
#include "client/data/CLevelDescClient.h"
#include "client/data/CScoreClient.h"
#include "client/debug/CCtrlDebug.h"
#include "client/display/CLayerManagerClient.h"
#include "client/display/CLoading.h"
#include "client/display/map/ChapterTransition.h"
#include "client/event/EventClient.h"
#include "client/game/CLoadingManager.h"
#include "framework/alias/Factory.h"
#include "framework/debug/CDebug.h"
#include "framework/debug/DebugConsole.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/CRandom.h"
#include "framework/tools/CWaiter.h"
#include "framework/webservice/CWebService.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/PictureLibrary.h"

namespace plumwick {
namespace {

// Lets the transition screen appear before the level's files are asked for.
constexpr int LEVEL_INIT_DELAY_FRAMES = 10;

// Closing a screen frees the pictures that neither it nor the screen before it has drawn, and hands what it
// leaves behind back to the machine.
template <class Screen>
void close(Owned<Screen>& slot)
{
    // Moving the screen out empties the slot before anything else happens, and buildMap relies on
    // that to see that a new map is needed. An empty slot is left alone, so onMapReady may close a
    // menu that is already gone. The screen object itself lives until the end of this if
    // statement.
    if (const Owned<Screen> screen = std::move(slot)) {
        screen->hide();
        screen->dispose();
        single<PictureLibrary>().endRound();
        app().returnFreeMemory();
    }
}

} // namespace

// The order matters: createLayers reads the DEBUG setting that readSettings has parsed, and the
// start-up steps wait by CWaiter, whose scope is set before they begin.
CLaunch::CLaunch(Stage& stage)
{
    Factory::registerPackage(MainPackageClient());
    readSettings();
    createLayers(stage);
    CWaiter::scope = &stage;

    m_startUp = makeOwned<CLoadingManager>();
    m_startUp->listenOnce(EventClient::LAUNCH_MAP, this, &CLaunch::buildMap);
    m_startUp->start();
    CEventManager::getInstance().listen(EventClient::DELETE_SAVE, this, &CLaunch::deleteSave);
}

CLaunch::~CLaunch() = default;

void CLaunch::readSettings()
{
    Settings& settings = Settings::current();
    settings.parseLaunchParameters(app().options().launchParameters);
    if (settings.CHECK_POLICY) {
        CResourceManager::getInstance().securityDomain = settings.SECURITY_DOMAIN;
        CResourceManager::getInstance().checkPolicyFile = true;
    }
    if (settings.OFFLINE_MODE()) {
        CDebug::log("----- OFFLINE_MODE -----");
    }
    CWebService::enabled = true;
    Factory::require<CRandom>("tools.Random").setSeed(static_cast<std::uint64_t>(app().now()));
    if (settings.DEBUG) {
        m_debug = makeOwned<CCtrlDebug>();
        m_debug->init();
    }
}

void CLaunch::createLayers(Stage& stage)
{
    CLayerManager& layers = CLayerManager::getInstance();
    Factory::require<DebugConsole>("Console").init(&stage, Constants::LAYER_CONSOLE);
    layers.addLayers({Constants::LAYER_BASE, Constants::LAYER_MAP, Constants::LAYER_GAME,
                      Constants::LAYER_GUI, Constants::LAYER_MENU, Constants::LAYER_POPUP,
                      Constants::LAYER_TUTO, Constants::LAYER_LOADING, Constants::LAYER_CONSOLE,
                      Constants::LAYER_ERROR});
    layers.setStage(&stage);
    if (!Settings::current().DEBUG) {
        CDebug::logMode = CDebug::LOG_OFF;
        DebugConsole::ENABLE = false;
    }
    // Moves the console to the last place in the container, past LAYER_ERROR, which was added
    // after it. With just these ten layers that is index 9.
    layers.changerLayerPosition(Constants::LAYER_CONSOLE, layers.globalContainer().childCount() - 1);
    CLayerManagerClient::addMask();
}

// Reached after start-up, from the title menu, after a level and after a reset. A map that still
// exists skips straight to onMapReady; a new one gets there through its INITIALISED event.
void CLaunch::buildMap()
{
    if (m_map) {
        onMapReady();
        return;
    }
    m_map = makeOwned<CCtrlMap>();
    m_map->listen(EventGame::INITIALISED, this, &CLaunch::onMapReady);
    m_map->listen(EventGame::LEVEL_SELECTED, this, &CLaunch::onLevelChosen);
    m_map->listen(EventClient::BACK_MENU, this, &CLaunch::onBackToMenu);
    m_map->init();
}

void CLaunch::onMapReady()
{
    // True at start-up, so the map is built but stays unshown behind the title menu. It is also
    // true when a reset rebuilds the map under the menu, and LOADED is then sent again.
    if (m_menuWanted) {
        dispatch(EventGame::LOADED);
        showMenu();
        return;
    }
    close(m_menu);
    m_map->showGui();
    m_map->show();
    // Any level is entered, and any other chapter flown to, from the map.
    CLoading::prepareTransition();
    ChapterTransition::prepare();
}

void CLaunch::showMenu()
{
    m_menuWanted = true;
    // The menu still stands when, for example, the map was rebuilt beneath it. It keeps its
    // SHOW_MAP listener, which has not been used up, so none is added here.
    if (m_menu) {
        m_menu->show();
    } else {
        m_menu = makeOwned<CCtrlMenu>();
        m_menu->listenOnce(EventGame::INITIALISED, m_menu.get(), &CCtrlMenu::show);
        m_menu->listenOnce(EventClient::SHOW_MAP, this, &CLaunch::onPlay);
        m_menu->init();
    }
    if (m_map) {
        m_map->playMusic();
    }
}

void CLaunch::onPlay()
{
    // Cleared before the map is asked for, because onMapReady reads it at the end of that path and
    // would otherwise show the menu again.
    m_menuWanted = false;
    // The map was readied before the layers took the screen's scale, and its pictures are needed at that
    // size.
    if (m_map) {
        m_map->prepare({this, [this] { buildMap(); }});
    } else {
        buildMap();
    }
}

void CLaunch::onBackToMenu()
{
    // The music goes on under the title menu.
    m_map->hide(false);
    m_map->hideGui();
    showMenu();
}

void CLaunch::onLevelChosen(const Event& event)
{
    // The description belongs to the map registry and not to the map screen, so the reference
    // still holds after the map is closed below.
    const CLevelDescClient& level = *CEventWithParam::dataOf<const CLevelDescClient*>(event);
    if (CCtrlMyData::getInstance().checkStartingCost(level)) {
        // Nothing the map sends while it closes should come back here. If the starting cost cannot
        // be met, the map keeps its listeners and stays as it is.
        m_map->unlistenAll(this);
        close(m_map);
        playGame(level);
    }
}

void CLaunch::deleteSave()
{
    const auto onReset = [this](bool reset) {
        if (reset) {
            rebuildMap();
        }
    };
    CSaveFile::getInstance().resetPlayer({this, onReset});
}

// A level that is running comes back to a new map anyway, and before the start-up has ended there is none.
void CLaunch::rebuildMap()
{
    if (m_level || !m_map) {
        return;
    }
    m_map->unlistenAll(this);
    close(m_map);
    buildMap();
}

// Expects the cost to have been checked, as it pays at once. The description is kept for
// initLevel, which runs ten frames later, and for a replay. Clearing replayGame lets onLevelOver
// see just what was asked for during this round.
void CLaunch::playGame(const CLevelDescClient& level)
{
    m_levelDesc = &level;
    CCtrlMyData& player = CCtrlMyData::getInstance();
    player.payStartingCost(level);
    player.ingame = true;
    player.replayGame = false;
    player.setCurrentLevelId(level.id);

    CLoading::show(CLoading::LOADING_TYPE_TRANSITION);
    // Made before the wait, so that a reset during those ten frames finds a level in m_level and
    // leaves the map alone.
    m_level = makeOwned<CCtrlLevel>();
    CWaiter::after(LEVEL_INIT_DELAY_FRAMES, {this, [this] { initLevel(); }});
}

void CLaunch::initLevel()
{
    m_level->listenOnce(EventGame::INITIALISED, this, &CLaunch::onLevelReady);
    m_level->listenOnce(EventGame::END_GAME, this, &CLaunch::onLevelOver);
    m_level->init(*m_levelDesc);
}

void CLaunch::onLevelReady()
{
    // The level is shown while the transition still covers it, and takes its first step once the
    // cover is gone.
    m_level->show();
    CLoading::hide();
    m_level->nextStep();
}

void CLaunch::onLevelOver()
{
    close(m_level);
    CCtrlMyData& player = CCtrlMyData::getInstance();
    // A replay is paid for again, so the cost is checked again; a player who cannot meet it goes
    // to the map instead. The old level is closed by now, which leaves m_level free for the next
    // one.
    if (player.replayGame && player.checkStartingCost(*m_levelDesc)) {
        CScoreClient::getInstance().solutionActived = false;
        playGame(*m_levelDesc);
    } else {
        buildMap();
        player.ingame = false;
    }
}

} // namespace plumwick
