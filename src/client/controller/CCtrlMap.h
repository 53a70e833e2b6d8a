#pragma once

#include "client/display/ReadiedClips.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <memory>
#include <string_view>

namespace plumwick {

class CCtrlGuiMap;
class CLevelDescClient;
class CMapView;
class ChapterTransition;
class ScreenPreparation;
struct CChapterData;

// The controller of the map screen, which lives from one level to the next. It owns the page of the current
// chapter and the bar above it, opens the popups that they ask for, plays the map's tutorials and changes
// chapter.
//
// It reports `EventGame::INITIALISED` whenever a page is ready to be shown, `EventGame::LEVEL_SELECTED` with
// a `const CLevelDescClient*` when a level is to be played, and `EventClient::BACK_MENU`.
class CCtrlMap : public EventDispatcher {
public:
    CCtrlMap();
    ~CCtrlMap() override;

    // Starts building the page of the player's current chapter. A chapter change passes the type of the event
    // that asked for it, and keeps the bar.
    void init(std::string_view transitionType = "");
    void show();
    // Does nothing, to the music either, unless the page is on screen.
    void hide(bool stopMusic = true);
    void showGui();
    void hideGui();
    void playMusic();
    // Readies the page and the bar to be shown as the layers stand now, and calls `ready` in a later frame.
    void prepare(Callback<> ready);
    void dispose();

    // What greets the player once on each page: a tutorial that is due, or else the daily bonus.
    void checkDialIntro();

    CMapView& view() const { return *m_view; }
    CCtrlGuiMap& gui() const { return *m_gui; }

private:
    struct Popups;

    void mapReady();
    void readyGreetings();
    void pageIsReady();
    void listenToScreen();

    void playTuto(std::string_view levelId, std::string_view moment);
    void saveAction(const Event& event);
    void checkEndTuto();

    void changeChapter(const Event& event);
    void removeTransition();

    void onLevelClicked(const CLevelDescClient& level);
    void showPopupChapter();
    void showPopupDailyBonus();
    void showPopupSettings();
    template <class Slot, class... Args>
    void openLocked(Slot& slot, Args&&... arguments);

    Ref<CMapView> m_view;
    Owned<CCtrlGuiMap> m_gui;
    Owned<ChapterTransition> m_transition;
    // Readies the new page and the bar while nothing shows them yet.
    Owned<ScreenPreparation> m_preparation;
    // What greets the player on the page, readied with it.
    ReadiedClips m_greetings;
    std::unique_ptr<Popups> m_popups;
    const CChapterData* m_currentChapter = nullptr;
    // The level that the running tutorial has asked to play.
    const CLevelDescClient* m_actionTuto = nullptr;

    // Play was chosen in the open level popup.
    bool m_launchLevel = false;
    // The settings popup is closing for a return to the title menu.
    bool m_backMenu = false;
    // The barrier has just been opened, so the player is aboard in the transition.
    bool m_unlockChapter = false;
    // `checkDialIntro` has run on this page.
    bool m_checkDialIntro = false;
};

} // namespace plumwick
