#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// A step in the change from one game mode to another.
class CGameModeEvent : public CEventWithParam {
public:
    static constexpr std::string_view GAMEMODE_CHANGED = "gameModeChanged";
    static constexpr std::string_view GAMEMODE_LOADED = "gameModeLOADED";
    static constexpr std::string_view GAMEMODE_DISPLAYED = "gameModeDISPLAYED";

    using CEventWithParam::CEventWithParam;
};

} // namespace plumwick
