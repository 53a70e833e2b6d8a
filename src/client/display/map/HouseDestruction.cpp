/*
 * Plays the dust clip on top of the parent and passes its two events on to the caller's callbacks.
 */
#include "client/display/map/HouseDestruction.h"

#include "client/sound/CAudioManagerClient.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

// The frame at which the dust hides the spot; the clip goes on from 14.
constexpr int COVERED_FRAME = 13;

} // namespace

HouseDestruction::HouseDestruction(Container& parent)
    : m_clip(CResourceManager::createClip("HOUSE_DESTRUCTION"))
{
    m_clip->setTakesTouches(false);
    parent.addChild(m_clip);
}

void HouseDestruction::play(Start start, Callback<> onCovered, Callback<> onFinished)
{
    m_clip->listenOnce("remove_house", this, [this, onCovered = std::move(onCovered)] {
        m_clip->playFrom(COVERED_FRAME + 1);
        onCovered();
    });
    m_clip->listenOnce("destruction_finish", this, [this, onFinished = std::move(onFinished)] {
        m_clip->removeFromParent();
        onFinished();
    });
    // Both listeners must be in place by now, because a start at frame 13 sends "remove_house"
    // inside this call.
    m_clip->playFrom(start == Start::COVERED ? COVERED_FRAME : 1);
    CAudioManagerClient::playSFX("sfx_map_unlock_level");
}

} // namespace plumwick
