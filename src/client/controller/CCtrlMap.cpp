/*
 * Runs the map screen: it shows the page of the current chapter with the bar above it, greets the
 * player, opens the popups and moves between chapters. init builds a page, and once its pictures
 * and texts are ready the controller sends INITIALISED, directly or at the end of a chapter
 * transition. show then attaches the listeners and hide removes them. While a tutorial or most
 * popups are up the page is locked, and the path that ends them has to unlock it or lead on to
 * something else.
 */
#include "client/controller/CCtrlMap.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlGuiMap.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/controller/popup/CCtrlPopupChapter.h"
#include "client/controller/popup/CCtrlPopupDailyBonus.h"
#include "client/controller/popup/CCtrlPopupEnd.h"
#include "client/controller/popup/CCtrlPopupIntro.h"
#include "client/controller/popup/CCtrlPopupSettings.h"
#include "client/controller/popup/CCtrlPopupShare.h"
#include "client/controller/popup/CCtrlPopupShareInvite.h"
#include "client/controller/popup/PopupSlot.h"
#include "client/display/CGuiMap.h"
#include "client/display/map/CMapView.h"
#include "client/display/map/ChapterTransition.h"
#include "client/display/popup/CPopupDailyBonus.h"
#include "client/display/popup/CPopupEnd.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tuto/CTutoManager.h"
#include "framework/debug/CDebug.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Clip.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

namespace plumwick {

namespace {

// A dialogue shows from its first frame, and its next frames bring more pictures.
constexpr std::initializer_list<int> DIALOGUE_FRAMES{1, 2, 3};

// A save may own a chapter that this map does not have. The player is then put on its last one.
const CChapterData& resolveCurrentChapter()
{
    auto& player = CCtrlMyData::getInstance();
    const auto& map = CCtrlMapData::getInstance();
    // The list holds copies of the two ids, so writing the chosen one back to the player inside
    // the loop does not disturb it. The last chapter is tried only when the player's own is not on
    // the map.
    for (const std::string& id : {player.getCurrentChapterId(), *Constants::ID_LAST_CHAPTER}) {
        if (const CChapterData* chapter = map.getChapterById(id)) {
            player.setCurrentChapterId(id);
            return *chapter;
        }
    }
    throw std::runtime_error("the map has no chapter " + player.getCurrentChapterId());
}

} // namespace

// Keeps one slot for each popup of the map. A new slot must also be added to the list in
// dismissAll, or its popup would outlive the screen.
struct CCtrlMap::Popups {
    PopupSlot<CCtrlPopupIntro> intro;
    PopupSlot<CCtrlPopupChapter> chapter;
    PopupSlot<CCtrlPopupEnd> end;
    PopupSlot<CCtrlPopupShare> share;
    PopupSlot<CCtrlPopupShareInvite> shareInvite;
    PopupSlot<CCtrlPopupDailyBonus> dailyBonus;
    PopupSlot<CCtrlPopupSettings> settings;

    void dismissAll()
    {
        const auto dismiss = [](auto&... slots) { (slots.dismiss(), ...); };
        dismiss(intro, chapter, end, share, shareInvite, dailyBonus, settings);
    }
};

CCtrlMap::CCtrlMap() : m_popups(std::make_unique<Popups>()) {}

CCtrlMap::~CCtrlMap() = default;

// Serves both the first page and each change of chapter. An empty transitionType means the first
// page, the only case in which the bar is created; on a change of chapter the existing bar is
// kept.
void CCtrlMap::init(std::string_view transitionType)
{
    m_launchLevel = false;
    m_unlockChapter = false;
    m_checkDialIntro = false;
    m_currentChapter = &resolveCurrentChapter();

    m_view = makeRef<CMapView>();
    // Set before initMap, so that the event cannot be missed.
    m_view->listenOnce(EventGame::INITIALISED, this, &CCtrlMap::mapReady);
    m_view->initMap(*m_currentChapter, transitionType);

    if (transitionType.empty()) {
        m_gui = makeOwned<CCtrlGuiMap>();
        m_gui->init();
    }
}

void CCtrlMap::mapReady()
{
    // The page counts as ready only once its pictures and texts are, so that the frame showing it is not
    // late.
    prepare({this, [this] { pageIsReady(); }});
}

void CCtrlMap::prepare(Callback<> ready)
{
    CAudioManagerClient::prepareMusic(m_currentChapter->sound);
    // Must come before takeArrivals below, which hands over what this call has collected.
    readyGreetings();
    std::vector<CLayerManager::Arrival> arrivals{{m_view, Constants::LAYER_MAP},
                                                 {m_gui->view().clip(), Constants::LAYER_GUI}};
    std::ranges::move(m_greetings.takeArrivals(), std::back_inserter(arrivals));
    m_preparation = CLayerManager::getInstance().prepare(arrivals, std::move(ready));
}

// The dialogues of the tutorials that `show` and `checkDialIntro` will play, the daily bonus that the latter
// will open and the popup that the last chapter's zeppelin opens, as they stand now.
void CCtrlMap::readyGreetings()
{
    m_greetings.clear();
    auto& tutorials = CTutoManager::getInstance();
    auto& player = CCtrlMyData::getInstance();
    const auto addDialogues = [&](std::string_view levelId, std::string_view moment) {
        for (const std::string& clip : tutorials.dialogueClipsOf(CTutoManager::MAP, levelId, moment)) {
            m_greetings.add(clip, DIALOGUE_FRAMES, Constants::LAYER_TUTO);
        }
    };
    // The tests here repeat those in show and checkDialIntro, and a change there needs the same
    // change here, or the wrong clips are readied. The won level is only read at this point; show
    // is what takes it.
    if (const std::string& won = CRewardManager::getInstance().idLevelWon;
        !won.empty() && tutorials.hasTuto(CTutoManager::MAP, won, nullptr, CTutoManager::SHOW_END)) {
        addDialogues(won, CTutoManager::SHOW_END);
    }
    if (const std::string& levelId = m_view->lastlevelUnlock();
        tutorials.hasTuto(CTutoManager::MAP, levelId, player.getLevelSaveData(levelId))) {
        addDialogues(levelId, CTutoManager::SHOW_INTRO);
    }
    // showPopupDailyBonus is left as it is, because checkDialIntro sets it when the popup really
    // opens.
    if (!player.showPopupDailyBonus && player.canHarvestDailyBonus()) {
        m_greetings.add(CPopupDailyBonus::CLIP, {CPopupDailyBonus::ACTIVATION_FRAME}, Constants::LAYER_POPUP);
    }
    // The last chapter won: the zeppelin that comes for the player tells of the next one.
    if (CRewardManager::getInstance().showZeppelin && m_view->isLastChapter()) {
        m_greetings.add(CPopupEnd::CLIP, {CPopupEnd::ACTIVATION_FRAME}, Constants::LAYER_POPUP,
                        &CPopupEnd::letter);
    }
}

void CCtrlMap::pageIsReady()
{
    m_preparation.reset();
    // During a change of chapter the transition is told instead, and INITIALISED follows from
    // removeTransition when the transition has finished.
    if (m_transition) {
        m_transition->pageIsReady();
    } else {
        dispatch(EventGame::INITIALISED);
    }
}

void CCtrlMap::show()
{
    CLayerManager::getInstance().addChild(m_view, Constants::LAYER_MAP);
    listenToScreen();

    // Taking the id out means the closing tutorial of a won level plays for one showing of the map
    // only. The test on levelWon comes first, so without a win the tutorials are not asked.
    const std::string levelWon = std::exchange(CRewardManager::getInstance().idLevelWon, "");
    const bool tutoFirst =
        !levelWon.empty() &&
        CTutoManager::getInstance().hasTuto(CTutoManager::MAP, levelWon, nullptr, CTutoManager::SHOW_END);
    m_view->show(tutoFirst, tutoFirst);
    if (tutoFirst) {
        playTuto(levelWon, CTutoManager::SHOW_END);
    }
}

// Called at each show and undone by hide. The bar outlives a change of chapter, so without that
// pairing its listeners would pile up and one press would be handled twice.
void CCtrlMap::listenToScreen()
{
    m_view->listen(EventGame::LEVEL_SELECTED, this, [this](const Event& event) {
        onLevelClicked(*CEventWithParam::dataOf<const CLevelDescClient*>(event));
    });
    m_view->listen(EventClient::SHOW_NEXT_CHAPTER, this, &CCtrlMap::changeChapter);
    m_view->listen(EventClient::SHOW_PREV_CHAPTER, this, &CCtrlMap::changeChapter);
    m_view->listen(EventClient::SHOW_POPUP_CHAPTER, this, &CCtrlMap::showPopupChapter);
    m_view->listen(EventClient::SHOW_POPUP_COMING_SOON, this, [this] { openLocked(m_popups->end); });
    m_view->listen(EventClient::CHECK_DIAL_INTRO, this, &CCtrlMap::checkDialIntro);

    m_gui->listen(EventClient::SHOW_POPUP_SETTINGS, this, &CCtrlMap::showPopupSettings);
    m_gui->listen(EventClient::SHOW_POPUP_DAILY_BONUS, this, &CCtrlMap::showPopupDailyBonus);
    m_gui->listen(EventClient::SHOW_POPUP_SHARE_INVITE, this,
                  [this] { openLocked(m_popups->shareInvite, "POPUP_SOCIAL_CENTER"); });
}

void CCtrlMap::hide(bool stopMusic)
{
    // A page that is missing or not on a layer needs no hiding, which makes a repeated call
    // harmless.
    if (!m_view || m_view->parent() == nullptr) {
        return;
    }
    CLayerManager::getInstance().removeChild(*m_view);
    m_view->unlistenAll(this);
    m_gui->unlistenAll(this);
    if (stopMusic) {
        CAudioManagerClient::stopMusic();
        m_view->setMusicIsPlaying(false);
    }
}

void CCtrlMap::showGui()
{
    m_gui->show();
}

void CCtrlMap::hideGui()
{
    m_gui->hide();
}

void CCtrlMap::playMusic()
{
    m_view->playMusic();
}

void CCtrlMap::dispose()
{
    // Callbacks end first, then the bar and the page are moved into locals. The members are
    // therefore already null while the parts are taken down, and a call to hide at that point
    // returns at once.
    endCallbacks();
    if (const Owned<CCtrlGuiMap> gui = std::move(m_gui)) {
        gui->hide();
        gui->dispose();
    }
    if (const Ref<CMapView> page = std::move(m_view)) {
        page->dispose();
    }
    m_transition.reset();
    m_preparation.reset();
    m_greetings.clear();
    m_checkDialIntro = false;
    m_popups->dismissAll();
}

// Tutorials, and what else greets the player.

void CCtrlMap::checkDialIntro()
{
    // This method is also called directly by checkEndTuto, so the listener is removed to keep the
    // event from starting a second check.
    m_view->unlisten(EventClient::CHECK_DIAL_INTRO, this);
    // True only for the first check of a page. The check runs again when the tutorial ends, and
    // without this flag the same tutorial could start over. It also means that a page that has
    // played its opening tutorial does not open the daily bonus on the second check.
    const bool isFirstCheck = !std::exchange(m_checkDialIntro, true);
    auto& player = CCtrlMyData::getInstance();
    const std::string levelId = m_view->lastlevelUnlock();

    if (isFirstCheck &&
        CTutoManager::getInstance().hasTuto(CTutoManager::MAP, levelId, player.getLevelSaveData(levelId))) {
        playTuto(levelId, CTutoManager::SHOW_INTRO);
    } else if (player.listFriendsPassedInMap) {
        openLocked(m_popups->share);
    } else if (isFirstCheck && !player.showPopupDailyBonus && player.canHarvestDailyBonus()) {
        // Set before the popup opens, so that later pages neither ready nor open it again.
        player.showPopupDailyBonus = true;
        showPopupDailyBonus();
    } else {
        m_view->setLocked(false);
    }
}

void CCtrlMap::playTuto(std::string_view levelId, std::string_view moment)
{
    m_view->setLocked(true);
    // Set before the tutorial starts, so that a choice made in it is not lost.
    CEventManager::getInstance().listenOnce(EventClient::TUTO_ACTION_PLAY_LEVEL, this, &CCtrlMap::saveAction);
    CTutoManager::getInstance().showTuto(CTutoManager::MAP, levelId, {this, [this] { checkEndTuto(); }},
                                         moment);
}

void CCtrlMap::saveAction(const Event& event)
{
    // Only remembers the level. It is opened in checkEndTuto, once the tutorial is over.
    m_actionTuto = CCtrlMapData::getInstance().getLevelById(CEventWithParam::dataOf<std::string>(event));
}

void CCtrlMap::checkEndTuto()
{
    // The listener is still there when the tutorial ended without a choice of level.
    CEventManager::getInstance().unlisten(EventClient::TUTO_ACTION_PLAY_LEVEL, this);
    // The first case that applies wins: a level chosen in the tutorial, then the zeppelin, then
    // the unlocking of a level, and otherwise the usual greetings. The page is still locked from
    // playTuto, so each branch takes over from there.
    if (const CLevelDescClient* level = std::exchange(m_actionTuto, nullptr)) {
        onLevelClicked(*level);
    } else if (CRewardManager::getInstance().showZeppelin) {
        m_view->showAnimZeppelin();
    } else if (m_view->houseWin() != nullptr) {
        m_view->showAnimUnlockLevel();
    } else {
        checkDialIntro();
    }
}

// The change of chapter.

void CCtrlMap::changeChapter(const Event& event)
{
    const bool goesBack = event.type == EventClient::SHOW_PREV_CHAPTER;
    hide();
    m_view->dispose();
    // The new chapter is stored before init, which reads it back through resolveCurrentChapter.
    // From a chapter with idStory 4, going back gives 3 and going on gives 5.
    CCtrlMyData::getInstance().setCurrentChapterId(
        CChapterData::idOf(m_currentChapter->idStory + (goesBack ? -1 : 1)));

    // Created before init for two reasons: init sets m_unlockChapter back to false, and
    // pageIsReady looks for m_transition to know that a change of chapter is under way.
    m_transition =
        makeOwned<ChapterTransition>(m_unlockChapter, Callback<>{this, [this] { removeTransition(); }});
    if (goesBack) {
        CAudioManagerClient::playSFX("sfx_map_chapter_travel");
    }
    init(event.type);
}

void CCtrlMap::removeTransition()
{
    m_transition.reset();
    // The bar was kept from the previous chapter, so its badges are brought up to date before the
    // screen is announced as ready.
    m_gui->updateBadge();
    dispatch(EventGame::INITIALISED);
}

// Popups.

template <class Slot, class... Args>
void CCtrlMap::openLocked(Slot& slot, Args&&... arguments)
{
    // The bar stays alive during an animation, so the player may have opened the popup that its end asks for.
    if (!slot) {
        // Locks the page for as long as the popup is open; its closing callback unlocks it.
        m_view->setLocked(true);
        slot.open({this, [this] { m_view->setLocked(false); }}, std::forward<Args>(arguments)...);
    }
}

void CCtrlMap::onLevelClicked(const CLevelDescClient& level)
{
    // Holds the level by reference, so the level must live until the popup has closed. The choice
    // to play is only noted in m_launchLevel, and LEVEL_SELECTED goes out after the popup has
    // finished. Reading the flag also clears it, so the next popup starts without it.
    const auto onFinished = [this, &level] {
        if (std::exchange(m_launchLevel, false)) {
            dispatch(CEventWithParam(EventGame::LEVEL_SELECTED, &level));
        } else {
            m_view->setLocked(false);
        }
    };
    m_popups->intro.open({this, onFinished}, level);
    m_popups->intro->listen(EventGame::PLAY_GAME, this, [this] {
        m_launchLevel = true;
        m_popups->intro.hide();
    });
}

void CCtrlMap::showPopupChapter()
{
    if (!CPopupChapter::canOpen(*m_currentChapter)) {
        CDebug::log("The barrier of " + m_currentChapter->id + " offers no way through", CDebug::TRACE_ERROR);
        return;
    }
    const auto onFinished = [this](const CCtrlPopupChapter& popup) {
        // Kept in a member because changeChapter passes it to the transition later. When the way
        // is opened the page stays locked and the zeppelin takes over.
        m_unlockChapter = popup.unlockChapter;
        if (m_unlockChapter) {
            m_view->onClickZeppelin();
        } else {
            m_view->setLocked(false);
        }
    };
    // Locked only once the popup stands, so that a popup that cannot be built leaves the page live.
    m_popups->chapter.ask({this, onFinished}, *m_currentChapter);
    m_view->setLocked(true);
}

void CCtrlMap::showPopupDailyBonus()
{
    openLocked(m_popups->dailyBonus);
}

void CCtrlMap::showPopupSettings()
{
    const auto onFinished = [this] {
        // Works like m_launchLevel: the wish is noted, the popup closes, and only then is
        // BACK_MENU sent. This popup does not lock the page, so there is nothing to unlock here.
        if (std::exchange(m_backMenu, false)) {
            dispatch(EventClient::BACK_MENU);
        }
    };
    m_popups->settings.open({this, onFinished}, SettingsContext::MAP);
    m_popups->settings->listen(EventClient::BACK_MENU, this, [this] {
        m_backMenu = true;
        m_popups->settings.hide();
    });
}

} // namespace plumwick
