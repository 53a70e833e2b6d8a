/*
 * Names the scene engine's events and builds each with a std::string inside, which a listener
 * reads with dataOf<std::string>.
 */
#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// An event of the scene engine. It carries a text.
class CIsoEvent : public CEventWithParam {
public:
    static constexpr std::string_view TRIGGER_ACTION = "trigger_action";
    static constexpr std::string_view SCENE_LOADED = "scene_loaded";
    static constexpr std::string_view SCENE_READY = "scene_ready";
    static constexpr std::string_view SCENE_UNLOADED = "scene_unloaded";
    static constexpr std::string_view OBJECT_MOVE = "object_move";
    static constexpr std::string_view MOVE_COMPLETE = "move_complete";

    // Without a text the data is an empty std::string, so dataOf<std::string> still finds one.
    explicit CIsoEvent(std::string_view eventType, std::string_view text = "")
        : CEventWithParam(eventType, text)
    {}
};

} // namespace plumwick
