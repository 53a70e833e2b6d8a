#pragma once

#include "framework/game/CModeObject.h"
#include "runtime/core/Owned.h"
#include "runtime/core/Singles.h"

namespace plumwick {

// Holds the current game mode and the one before it. It announces each change, and passes on the first
// `GAMEMODE_LOADED` and `GAMEMODE_DISPLAYED` of the new mode.
class CGameModeManager : public EventDispatcher {
public:
    CGameModeManager();
    static CGameModeManager& getInstance() { return single<CGameModeManager>(); }

    static CModeObject* currentMode() { return getInstance().m_currentMode.get(); }
    static CModeObject* previousMode() { return getInstance().m_previousMode.get(); }

    // The mode that is current already is loaded again only by force.
    void loadGameMode(Ref<CModeObject> mode, bool force = false);
    // Announces nothing.
    void setCurrentMode(Ref<CModeObject> mode) { m_currentMode = std::move(mode); }

    bool currentModeIsDisplayed() const { return m_currentModeIsDisplayed; }
    void setCurrentModeIsDisplayed(bool displayed) { m_currentModeIsDisplayed = displayed; }

private:
    void passOn(const Event& event);

    Ref<CModeObject> m_currentMode;
    Ref<CModeObject> m_previousMode;
    bool m_currentModeIsDisplayed = false;
};

} // namespace plumwick
