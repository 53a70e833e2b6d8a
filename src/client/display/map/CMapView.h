#pragma once

#include "runtime/display/Container.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class CLevelDescClient;
class HouseDestruction;
class MapAvatar;
class MapFriends;
class MapSlot;
class MapZeppelin;
class PlayerPortrait;
struct CChapterData;
struct CResourceObject;

// The map page of one chapter: a house for each level as the player's progress has left it, the player's
// figure, friends, the zeppelin, and the animations that follow a first win.
//
// It opens nothing and never changes chapter itself. It reports `EventGame::INITIALISED`,
// `EventGame::LEVEL_SELECTED` (with a `const CLevelDescClient*`) and, of `EventClient`, `SHOW_PREV_CHAPTER`,
// `SHOW_NEXT_CHAPTER`, `SHOW_POPUP_CHAPTER`, `SHOW_POPUP_COMING_SOON` and `CHECK_DIAL_INTRO`. A tap that it
// reports locks it until its controller has dealt with it.
class CMapView : public Container {
public:
    CMapView();
    ~CMapView() override;

    // Starts loading the art. A page whose art fails to load never reports `INITIALISED`.
    void initMap(const CChapterData& chapter, std::string_view transitionType = "");
    void onMapBGLoaded(const CResourceObject& result);
    // Starts the page, once it is on screen: with the animation that is due, or else with `CHECK_DIAL_INTRO`.
    void show(bool skipZeppelinAnimation = false, bool skipUnlockAnimation = false);
    void dispose();

    // A locked page ignores all taps but those on the zeppelin. An animation, and the wait before it, keep it
    // locked whatever is set here.
    bool locked() const { return m_locked || m_isAnimating; }
    void setLocked(bool locked) { m_locked = locked; }

    // Starts the chapter's music, unless this page already has.
    void playMusic();
    bool musicIsPlaying() const { return m_musicIsPlaying; }
    void setMusicIsPlaying(bool playing) { m_musicIsPlaying = playing; }

    // The id of the last level that can be played and is not won yet, or "".
    const std::string& lastlevelUnlock() const { return m_lastlevelUnlock; }
    // The slot of the level just won and the one that it opens, until their animation has played; else null.
    const MapSlot* houseWin() const { return m_houseWin; }
    const MapSlot* houseUnlocked() const { return m_houseUnlocked; }

    // The cats take over the house just won, and the player walks on to the next.
    void showAnimUnlockLevel();
    // The cats take the castle, the zeppelin arrives, and the player boards it.
    void showAnimZeppelin();
    // Asks for what lies beyond this chapter: nothing yet, the barrier, or the next chapter.
    void onClickZeppelin();
    // Whether no chapter comes after this one yet.
    bool isLastChapter() const;

private:
    // Building.
    void onMapLoaded(const CResourceObject& result);
    void addLevels();
    void addWonLevel(MapSlot& slot);
    void addReachableLevel(MapSlot& slot);
    void addButtonsNavigations();
    void start(bool skipZeppelinAnimation, bool skipUnlockAnimation);

    // Taps.
    void onClickLevel(const CLevelDescClient& level);
    void onClickNavigation(std::string_view request);
    std::string_view requestOfNextButton() const;

    // The player.
    void addAvatar(const DisplayObject& slot);
    void updateAvatar();
    bool isWaitingForNextChapter() const;
    bool playerStandsAtBarrier() const;

    // The zeppelin and the animations.
    void showZeppelin(bool withPlayer);
    void waitForAnimUnlockLevel();
    void removeAnimDestroyHouse();
    void endAnimUnlockLevel();
    void moveAvatarInZeppelin();
    void activeZeppelinBt();
    void endAnimation();

    const CChapterData* m_chapterData = nullptr;
    // Loader ids.
    std::string m_mapBGId;
    std::string m_mapGraphId;
    Ref<Clip> m_bg;
    Ref<Clip> m_view;

    std::vector<Owned<MapSlot>> m_slots;
    std::unique_ptr<MapAvatar> m_avatar;
    Owned<MapZeppelin> m_zeppelin;
    Owned<MapFriends> m_friends;
    Owned<PlayerPortrait> m_portrait;
    Owned<HouseDestruction> m_fxDestroy;

    MapSlot* m_houseWin = nullptr;
    MapSlot* m_houseUnlocked = nullptr;
    std::string m_lastlevelUnlock;
    // The chapter is finished and the next is not open: the zeppelin waits.
    bool m_waitingNextChap = false;
    bool m_locked = false;
    bool m_isAnimating = false;
    bool m_musicIsPlaying = false;
};

} // namespace plumwick
