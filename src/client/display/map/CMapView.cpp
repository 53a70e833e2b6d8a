/*
 * Loads the background movie and then the grid movie, builds the page from both, and reports
 * `INITIALISED`; `show` starts what is due after that. While the levels are added, `m_houseWin`
 * and `m_houseUnlocked` are set, and they decide which animation follows. `m_locked` and
 * `m_isAnimating` together hold back taps on houses and buttons. `dispose` takes everything down
 * again, at whatever stage the loading stands.
 */
#include "client/display/map/CMapView.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CConditionsManager.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/display/map/HouseDestruction.h"
#include "client/display/map/MapAvatar.h"
#include "client/display/map/MapFriends.h"
#include "client/display/map/MapSlot.h"
#include "client/display/map/MapZeppelin.h"
#include "client/display/map/PlayerPortrait.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CConfigResources.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {

namespace {

bool checkLoad(const CResourceObject& result)
{
    CDebug::log("map loaded");
    if (!result.success) {
        CDebug::log("Cannot find map graph " + result.url, CDebug::TRACE_ERROR);
    }
    return result.success;
}

} // namespace

CMapView::CMapView() = default;
CMapView::~CMapView() = default;

void CMapView::initMap(const CChapterData& chapter, std::string_view /*transitionType*/)
{
    // Only the address is kept, so the chapter must outlive the page.
    m_chapterData = &chapter;
    const std::string url =
        CConfigResources::getInstance().getUrl(chapter.mapGraph) + Settings::current().getVersion();
    m_mapBGId = CResourceManager::getInstance().load(
        url, {this, [this](const CResourceObject& result) { onMapBGLoaded(result); }});
}

void CMapView::onMapBGLoaded(const CResourceObject& result)
{
    if (!checkLoad(result)) {
        return;
    }
    const std::string& movie = m_chapterData->mapGraph;
    m_bg = CResourceManager::createClip(movie.substr(0, movie.rfind(CChapterData::OPTIM)));

    const std::string url = CConfigResources::getInstance().getUrl("GRID_MAP");
    m_mapGraphId = CResourceManager::getInstance().load(
        url, {this, [this](const CResourceObject& page) { onMapLoaded(page); }});
}

void CMapView::onMapLoaded(const CResourceObject& result)
{
    if (!checkLoad(result)) {
        return;
    }
    m_view = CResourceManager::createClip("GRID_MAP");
    addChild(m_view);
    m_view->clip("bg_cont").addChild(m_bg);
    // The avatar, the zeppelin and the portrait come before the levels, because adding a level can
    // call `addAvatar`, which uses all three.
    m_avatar = std::make_unique<MapAvatar>(*m_view);
    m_zeppelin = makeOwned<MapZeppelin>(*m_view);
    m_portrait = makeOwned<PlayerPortrait>();
    m_friends = makeOwned<MapFriends>(*m_view, m_chapterData->idStory);
    addLevels();
    addButtonsNavigations();

    auto& bus = CEventManager::getInstance();
    // Listening starts after building, so that a profile update cannot reach `updateAvatar` while
    // its parts are still null.
    bus.listen(EventClient::UPDATE_PROFILE_PLAYER_READY, this, &CMapView::updateAvatar);
    bus.listen(EventClient::FACEBOOK_LOG_OUT, this, [this] { m_portrait->clear(); });
    dispatch(EventGame::INITIALISED);
}

// An owned level is a won one, one whose conditions hold is reachable, and the rest stay closed
// and take no taps. The order of `levelsDesc` matters: `addReachableLevel` recognises the house to
// unlock only if the level just won has been added before it.
void CMapView::addLevels()
{
    for (const CLevelDescClient& level : m_chapterData->levelsDesc) {
        // The vector holds pointers to the slots, so `m_houseWin` and `m_houseUnlocked` stay valid
        // as it grows.
        MapSlot& slot = *m_slots.emplace_back(makeOwned<MapSlot>(*m_view, level));
        if (CCtrlMyData::getInstance().owns(Constants::TYPE_LEVEL, level.id)) {
            addWonLevel(slot);
        } else if (CConditionsManager::getInstance().checkConditions(level.conditions, true)) {
            addReachableLevel(slot);
        } else {
            slot.build(MapSlot::House::DOG_CLOSED);
            continue;
        }
        // The callback refers to the level inside the chapter's list, which must not be changed
        // while the page lives.
        slot.acceptTaps({this, [this, &level] { onClickLevel(level); }});
    }
}

void CMapView::addWonLevel(MapSlot& slot)
{
    // The house just won is kept in its earlier state for the animation, and the player's figure
    // waits beside it unless it already stands somewhere.
    if (slot.level().id == CRewardManager::getInstance().idLevelWon) {
        m_houseWin = &slot;
        slot.buildUntilAnimation(MapSlot::House::DOG_OPEN);
        if (!m_avatar->isOnPage()) {
            addAvatar(slot.container());
        }
    } else {
        slot.buildSettled();
    }
    slot.showBadges();
    if (slot.isLast()) {
        m_waitingNextChap = isWaitingForNextChapter();
    }
}

void CMapView::addReachableLevel(MapSlot& slot)
{
    // The first reachable level after the one just won stays closed until the animation opens it.
    // Without a fresh win, a reachable level is opened at once and gets the marker and the figure.
    if (m_houseWin != nullptr && m_houseUnlocked == nullptr) {
        m_houseUnlocked = &slot;
        slot.buildUntilAnimation(MapSlot::House::DOG_CLOSED);
    } else {
        slot.build(MapSlot::House::DOG_OPEN);
        slot.showPositionMarker();
        addAvatar(slot.container());
    }
    // If several levels are reachable, the last one in the list remains here.
    m_lastlevelUnlock = slot.level().id;
}

void CMapView::addButtonsNavigations()
{
    Button& previous = m_view->button("bt_previous");
    previous.setVisible(m_chapterData->id != CChapterData::idOf(1));
    previous.listen(TouchEvent::TAP, this, [this] { onClickNavigation(EventClient::SHOW_PREV_CHAPTER); });

    Button& next = m_view->button("bt_next");
    next.setVisible(!isLastChapter());
    next.listen(TouchEvent::TAP, this, [this] { onClickNavigation(requestOfNextButton()); });
}

void CMapView::show(bool skipZeppelinAnimation, bool skipUnlockAnimation)
{
    // An animation that the player left for the title menu goes on from where it stands.
    if (!m_isAnimating) {
        start(skipZeppelinAnimation, skipUnlockAnimation);
    }
    playMusic();
}

// Without a fresh win there is no animation, only the waiting zeppelin if the chapter is finished,
// and then the intro check. With one, `showZeppelin` decides between the zeppelin's animation and
// the unlocking; if the chosen one is skipped, nothing else starts.
void CMapView::start(bool skipZeppelinAnimation, bool skipUnlockAnimation)
{
    m_zeppelin->hide();
    if (m_houseWin == nullptr) {
        if (m_waitingNextChap) {
            m_zeppelin->showWaiting();
            showZeppelin(playerStandsAtBarrier());
        }
        dispatch(EventClient::CHECK_DIAL_INTRO);
    } else if (CRewardManager::getInstance().showZeppelin) {
        if (!skipZeppelinAnimation) {
            showAnimZeppelin();
        }
    } else if (!skipUnlockAnimation) {
        waitForAnimUnlockLevel();
    }
}

void CMapView::playMusic()
{
    // Tests and sets the flag in one step, so that further calls do not start the music again.
    if (!std::exchange(m_musicIsPlaying, true)) {
        CAudioManagerClient::playMusic(m_chapterData->sound);
    }
}

void CMapView::dispose()
{
    // Comes first, so that a pending load or timer cannot call into a page that is being taken
    // apart.
    endCallbacks();
    // These point into `m_slots` and must not outlast it.
    m_houseWin = nullptr;
    m_houseUnlocked = nullptr;
    // Null if the page is disposed of before the grid has loaded.
    if (m_portrait) {
        m_portrait->clear();
    }
    m_portrait.reset();
    m_fxDestroy.reset();
    m_friends.reset();
    m_zeppelin.reset();
    m_avatar.reset();
    m_slots.clear();
    removeChildren();
    m_view.reset();
    m_bg.reset();

    auto& resources = CResourceManager::getInstance();
    // The clips are released before the movies they came from. Emptying the ids keeps a second
    // `dispose` from unloading the same ones again.
    resources.unload(std::exchange(m_mapGraphId, ""));
    resources.unload(std::exchange(m_mapBGId, ""));
}

void CMapView::onClickLevel(const CLevelDescClient& level)
{
    if (!locked()) {
        // Locks before reporting, so that a controller that unlocks during the dispatch has the
        // last word.
        m_locked = true;
        dispatch(CEventWithParam(EventGame::LEVEL_SELECTED, &level));
    }
}

void CMapView::onClickNavigation(std::string_view request)
{
    if (!locked()) {
        CAudioManagerClient::playButtonClick();
        m_locked = true;
        dispatch(request);
    }
}

std::string_view CMapView::requestOfNextButton() const
{
    // While the zeppelin is on the page, the button asks for a popup instead of changing chapter.
    if (!m_zeppelin->isShown()) {
        return EventClient::SHOW_NEXT_CHAPTER;
    }
    return isLastChapter() ? EventClient::SHOW_POPUP_COMING_SOON : EventClient::SHOW_POPUP_CHAPTER;
}

void CMapView::addAvatar(const DisplayObject& slot)
{
    m_avatar->standOn(slot);
    updateAvatar();
}

// There is one portrait for two places: a passenger in the zeppelin takes it before the figure on
// the map. With neither present, nothing is shown.
void CMapView::updateAvatar()
{
    const Ref<CImageFromUrl>& picture = CCtrlMyData::getInstance().getViralProfile().imgPlayer;
    if (m_zeppelin->hasPassenger()) {
        m_portrait->show(picture, m_zeppelin->pictureHolder());
    } else if (m_avatar->isOnPage()) {
        m_portrait->show(picture, m_avatar->pictureHolder());
    }
}

bool CMapView::isLastChapter() const
{
    return m_chapterData->id == *Constants::ID_LAST_CHAPTER;
}

bool CMapView::isWaitingForNextChapter() const
{
    // The last chapter counts as waiting even though nothing follows it. For any other, a
    // following chapter must exist and not be owned yet.
    const CChapterData* next = CCtrlMapData::getInstance().getChapterByIdStory(m_chapterData->idStory + 1);
    return isLastChapter() ||
           (next != nullptr && !CCtrlMyData::getInstance().owns(Constants::TYPE_CHAPTER, next->id));
}

bool CMapView::playerStandsAtBarrier() const
{
    const auto& player = CCtrlMyData::getInstance();
    const int number = m_chapterData->idStory;
    // The player has reached the first level beyond this chapter without owning the next one. With
    // 15 levels to a chapter, that is level 31 for chapter 2.
    return player.getMyidStory() == number * Constants::LEVELS_PER_CHAPTER + 1 &&
           !player.owns(Constants::TYPE_CHAPTER, CChapterData::idOf(number + 1));
}

} // namespace plumwick
