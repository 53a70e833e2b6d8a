/*
 * Shows the flight between two chapters until the shortest time has passed and the new page is
 * ready. `prepare` can build the clip in advance and leave it in the shared `NextFlight`, from
 * which the next transition takes it; without one, a clip is made on the spot. The timer and
 * `pageIsReady` may come in either order, and both lead to `leaveWhenDue`.
 */
#include "client/display/map/ChapterTransition.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/map/MapZeppelin.h"
#include "framework/display/CLayerManager.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/CTimer.h"
#include "runtime/core/Singles.h"
#include "runtime/display/Clip.h"
#include "runtime/display/ScreenPreparation.h"

namespace plumwick {

namespace {

constexpr double SHORTEST_FLIGHT_MS = 2000;
constexpr std::string_view SCREEN = "LOADING_CHAPTER";

struct NextFlight : Owner {
    Ref<Clip> clip;
    Owned<ScreenPreparation> preparation;
};

NextFlight& nextFlight()
{
    return single<NextFlight>();
}

// Empties the store, so that a clip serves one flight and the next `prepare` makes another.
Ref<Clip> takeFlight()
{
    NextFlight& next = nextFlight();
    next.preparation = nullptr;
    Ref<Clip> clip = std::exchange(next.clip, nullptr);
    return clip ? clip : CResourceManager::createClip(SCREEN);
}

} // namespace

void ChapterTransition::prepare()
{
    // Without its movie, the flight itself says what is missing.
    if (!CResourceManager::getInstance().getDefinition(SCREEN)) {
        return;
    }
    NextFlight& next = nextFlight();
    if (!next.clip) {
        next.clip = CResourceManager::createClip(SCREEN);
    }
    // Again each time: pictures that two screens in turn have not drawn are freed.
    next.preparation = CLayerManager::getInstance().prepare({{next.clip, Constants::LAYER_LOADING}},
                                                            Callback<>{&next, [] {}});
}

ChapterTransition::ChapterTransition(bool showsPlayer, Callback<> onEnded)
    : m_clip(takeFlight()), m_onEnded(std::move(onEnded))
{
    Clip& seat = MapZeppelin::seatOf(*m_clip);
    seat.setVisible(showsPlayer);
    if (showsPlayer) {
        m_portrait.show(CCtrlMyData::getInstance().getViralProfile().imgPlayerLargeTransition,
                        seat.clip("avatar_img"));
    }
    CLayerManager::getInstance().addChild(m_clip, Constants::LAYER_LOADING);
    CTimer::getInstance().addTimer(SHORTEST_FLIGHT_MS, 1, {this, [this] { endTransition(); }});
}

ChapterTransition::~ChapterTransition()
{
    // Also covers a transition that is destroyed before its flight has ended.
    m_clip->removeFromParent();
}

void ChapterTransition::pageIsReady()
{
    m_pageIsReady = true;
    leaveWhenDue();
}

void ChapterTransition::endTransition()
{
    m_timeIsUp = true;
    leaveWhenDue();
}

void ChapterTransition::leaveWhenDue()
{
    // A page ready after 800 ms still waits for the 2000; one ready after 3500 ends the flight at
    // that moment.
    if (m_timeIsUp && m_pageIsReady) {
        m_portrait.clear();
        m_clip->removeFromParent();
        // The callback is moved into a temporary before it runs, so it may destroy this
        // transition; no member is touched afterwards.
        std::exchange(m_onEnded, {})();
    }
}

} // namespace plumwick
