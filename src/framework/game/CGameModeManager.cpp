/*
 * Swaps game modes in a fixed order: the old mode is deactivated and kept as the previous one, the
 * change is announced, and the new mode is activated with its events passed on from here.
 */
#include "framework/game/CGameModeManager.h"

#include "framework/game/CGameModeEvent.h"

namespace plumwick {

CGameModeManager::CGameModeManager()
{
    refuseSecond<CGameModeManager>(
        "CGameModeManager already instanciated. Use CGameModeManager.getInstance().");
}

void CGameModeManager::loadGameMode(Ref<CModeObject> mode, bool force)
{
    if (!mode || (mode == m_currentMode && !force)) {
        return;
    }
    m_currentModeIsDisplayed = false;
    if (m_currentMode) {
        // After a forced reload of the current mode, previous and current are the same object.
        m_previousMode = m_currentMode;
        m_previousMode->deactivate();
    }
    m_currentMode = std::move(mode);
    dispatch(CGameModeEvent(CGameModeEvent::GAMEMODE_CHANGED));

    // Listening starts before activate(), as a mode may announce itself during that call.
    m_currentMode->listenOnce(CGameModeEvent::GAMEMODE_LOADED, this, &CGameModeManager::passOn);
    m_currentMode->listenOnce(CGameModeEvent::GAMEMODE_DISPLAYED, this, &CGameModeManager::passOn);
    m_currentMode->activate();
}

void CGameModeManager::passOn(const Event& event)
{
    CGameModeEvent copy(event.type);
    if (const auto* carrier = dynamic_cast<const CEventWithParam*>(&event)) {
        copy.data = carrier->data;
    }
    dispatch(copy);
}

} // namespace plumwick
