#pragma once

#include "runtime/display/Container.h"

namespace plumwick {

class CCtrlDebug;
class CCtrlLevel;
class CCtrlMap;
class CCtrlMenu;
class CLevelDescClient;
class CLoadingManager;

// Sets the application up, runs the start-up sequence, and from then on owns the way between the title
// menu, the map and a level. It draws nothing itself. It sends `EventGame::LOADED` when the map is ready
// and the title menu is about to show.
//
// `DELETE_SAVE` on the event bus starts the player afresh from the new player's template, and builds the
// map anew for that player.
class CLaunch : public Container {
public:
    explicit CLaunch(Stage& stage);
    ~CLaunch() override;

    // The description must be one of the map registry.
    void playGame(const CLevelDescClient& level);

private:
    void readSettings();
    static void createLayers(Stage& stage);

    void buildMap();
    void onMapReady();
    void showMenu();
    void onPlay();
    void onBackToMenu();
    void onLevelChosen(const Event& event);
    void initLevel();
    void onLevelReady();
    void onLevelOver();
    void deleteSave();
    void rebuildMap();

    Owned<CLoadingManager> m_startUp;
    Owned<CCtrlDebug> m_debug;
    Owned<CCtrlMap> m_map;
    Owned<CCtrlMenu> m_menu;
    Owned<CCtrlLevel> m_level;
    const CLevelDescClient* m_levelDesc = nullptr;
    bool m_menuWanted = true;
};

} // namespace plumwick
