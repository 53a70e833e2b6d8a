// The part of the map page that moves: the zeppelin, and the animations after a first win.

#include "client/config/Constants.h"
#include "client/controller/CRewardManager.h"
#include "client/display/map/CMapView.h"
#include "client/display/map/HouseDestruction.h"
#include "client/display/map/MapAvatar.h"
#include "client/display/map/MapSlot.h"
#include "client/display/map/MapZeppelin.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/tools/CWaiter.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr int FRAMES_BEFORE_UNLOCK = 30;
constexpr Point ZEPPELIN_DUST{507, 719};
constexpr double ZEPPELIN_DUST_SCALE = 0.26;

} // namespace

void CMapView::waitForAnimUnlockLevel()
{
    // Set before the wait, so that the page is locked during it and another `show` does not start
    // a second animation.
    m_isAnimating = true;
    CWaiter::after(FRAMES_BEFORE_UNLOCK, {this, [this] { showAnimUnlockLevel(); }});
}

void CMapView::showAnimUnlockLevel()
{
    // A page that has left the screen keeps the animation for its next showing.
    m_isAnimating = m_houseWin != nullptr && stage() != nullptr;
    // If the page is off the stage, the flag is now false but `m_houseWin` is kept, so the next
    // `show` goes through `start` again.
    if (m_isAnimating) {
        m_fxDestroy = makeOwned<HouseDestruction>(m_houseWin->container());
        const Callback<> replaceHouse{this, [this] { m_houseWin->build(MapSlot::House::CAT); }};
        const Callback<> goOn{this, [this] { removeAnimDestroyHouse(); }};
        m_fxDestroy->play(HouseDestruction::Start::COVERED, replaceHouse, goOn);
    }
}

// Goes on after the house has fallen. If a next house is on this page, it opens and the figure
// walks there; otherwise the animation ends or passes to the zeppelin.
void CMapView::removeAnimDestroyHouse()
{
    m_fxDestroy.reset();
    if (m_houseUnlocked != nullptr) {
        m_houseUnlocked->build(MapSlot::House::DOG_OPEN);
        const Clip& door = m_houseUnlocked->container();
        m_avatar->walkTo({door.x(), door.y()}, {this, [this] { endAnimUnlockLevel(); }});
        CAudioManagerClient::playSFX("sfx_niche_open");
        return;
    }
    // Must be cleared before `showAnimZeppelin`, which would otherwise send the same house back
    // through `showAnimUnlockLevel`.
    m_houseWin = nullptr;
    if (CRewardManager::getInstance().showZeppelin) {
        showAnimZeppelin();
    } else {
        endAnimation();
    }
}

void CMapView::endAnimUnlockLevel()
{
    // Uses `m_houseUnlocked` before `endAnimation` sets it to null. The dispatch comes after that
    // call, so a lock set by its listener is not undone.
    addAvatar(m_houseUnlocked->container());
    m_houseUnlocked->showPositionMarker();
    endAnimation();
    dispatch(EventClient::CHECK_DIAL_INTRO);
}

void CMapView::showAnimZeppelin()
{
    // Can run twice for one win: the first pass lets the house fall, and `removeAnimDestroyHouse`
    // then calls again with `m_houseWin` null, which gets past this test.
    if (m_houseWin != nullptr && m_houseUnlocked == nullptr) {
        // The castle falls first, and its end leads back here.
        showAnimUnlockLevel();
        return;
    }
    m_isAnimating = true;
    // Used up here, so that a later `show` does not play the arrival again.
    CRewardManager::getInstance().showZeppelin = false;
    // An empty seat makes `updateAvatar` put the portrait on the figure, which stands at the last
    // level until it boards.
    m_zeppelin->setPassenger(false);
    addAvatar(MapSlot::containerOf(*m_view, Constants::LEVELS_PER_CHAPTER));

    m_fxDestroy = makeOwned<HouseDestruction>(*m_view);
    m_fxDestroy->clip().setPosition(ZEPPELIN_DUST.x, ZEPPELIN_DUST.y);
    m_fxDestroy->clip().setScale(ZEPPELIN_DUST_SCALE);
    const Callback<> addZeppelin{this, [this] { m_zeppelin->show(); }};
    const Callback<> board{this, [this] { moveAvatarInZeppelin(); }};
    m_fxDestroy->play(HouseDestruction::Start::GATHERING, addZeppelin, board);
}

void CMapView::moveAvatarInZeppelin()
{
    m_fxDestroy.reset();
    // Keeps its own height, so the figure walks level until it is in line with the zeppelin.
    m_avatar->walkTo({m_zeppelin->x(), m_avatar->position().y}, {this, [this] { activeZeppelinBt(); }});
}

void CMapView::activeZeppelinBt()
{
    // Comes before `onClickZeppelin`, which may lock the page for the next chapter; ending the
    // animation afterwards would remove that lock.
    endAnimation();
    m_avatar->hide();
    showZeppelin(true);
    onClickZeppelin();
}

void CMapView::endAnimation()
{
    m_houseWin = nullptr;
    m_houseUnlocked = nullptr;
    m_isAnimating = false;
    m_locked = false;
}

void CMapView::showZeppelin(bool withPlayer)
{
    m_zeppelin->setPassenger(withPlayer);
    m_zeppelin->acceptTaps({this, [this] { onClickZeppelin(); }});
    updateAvatar();
}

void CMapView::onClickZeppelin()
{
    if (isLastChapter()) {
        dispatch(EventClient::SHOW_POPUP_COMING_SOON);
    } else if (playerStandsAtBarrier()) {
        dispatch(EventClient::SHOW_POPUP_CHAPTER);
    } else {
        // `locked` does not hold back taps on the zeppelin, so they are refused separately to keep
        // the request from being sent twice. The popup branches leave both open.
        m_locked = true;
        m_zeppelin->refuseTaps();
        dispatch(EventClient::SHOW_NEXT_CHAPTER);
    }
}

} // namespace plumwick
