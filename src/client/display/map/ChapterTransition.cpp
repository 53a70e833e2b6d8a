#include "client/display/map/ChapterTransition.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/map/MapZeppelin.h"
#include "framework/display/CLayerManager.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/CTimer.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr double SHORTEST_FLIGHT_MS = 2000;

} // namespace

ChapterTransition::ChapterTransition(bool showsPlayer, Callback<> onEnded)
    : m_clip(CResourceManager::createClip("LOADING_CHAPTER")), m_onEnded(std::move(onEnded))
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
    if (m_timeIsUp && m_pageIsReady) {
        m_portrait.clear();
        m_clip->removeFromParent();
        std::exchange(m_onEnded, {})();
    }
}

} // namespace plumwick
