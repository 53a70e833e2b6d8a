/*
 * Gives the GUI manager's notifications their type strings and, through the inherited
 * constructors, lets one be sent bare or with a single value.
 */
#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// An event of the GUI manager.
class CGUIManagerEvent : public CEventWithParam {
public:
    static constexpr std::string_view GUI_READY = "gui_ready";
    static constexpr std::string_view GUI_UPDATED = "gui_updated";
    static constexpr std::string_view GUI_BUTTON_ACTION = "gui_button_action";
    static constexpr std::string_view GUI_SWITCH_FULLSCREEN = "gui_switch_fullscreen";

    using CEventWithParam::CEventWithParam;
};

} // namespace plumwick
