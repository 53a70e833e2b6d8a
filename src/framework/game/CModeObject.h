#pragma once

#include "runtime/events/EventDispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace plumwick {

// The ids of the interfaces to show.
using GuiConfig = std::vector<std::string>;

// The base of a game mode. It says by `CGameModeEvent`s when it has loaded and when it is displayed.
class CModeObject : public EventDispatcher {
public:
    virtual void activate() { m_bActive = true; }
    virtual void deactivate() { m_bActive = false; }
    virtual void pause() {}

    bool isActive() const { return m_bActive; }

    // Without one, the mode shows the GUI manager's default.
    std::optional<GuiConfig> guiConfig;

protected:
    bool m_bActive = false;
};

} // namespace plumwick
