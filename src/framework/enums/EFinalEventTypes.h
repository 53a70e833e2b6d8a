/*
 * Holds the type strings for the bus that gathers what separate services announce. A string passed
 * as the final type to CEventManager::registerListener replaces the source's own type, so a
 * listener needs to know the bus and not the sender.
 */
#pragma once

#include <string_view>

namespace plumwick {

// The names under which the framework's services are heard on the event bus.
struct EFinalEventTypes {
    static constexpr std::string_view PROFILE_UPDATED = "profile_updated";
    static constexpr std::string_view PROFILE_LEVEL_UP = "profile_level_up";

    // These differ from the engine's own strings: a relay can turn "scene_ready" into
    // "gui_iso_scene_ready", and listening for the former would miss it.
    static constexpr std::string_view GUI_ISO_TRIGGER_ACTION = "gui_iso_trigger_action";
    static constexpr std::string_view GUI_ISO_MOVE_COMPLETE = "gui_iso_move_complete";
    static constexpr std::string_view GUI_ISO_OBJECT_MOVE = "gui_iso_object_move";
    static constexpr std::string_view GUI_ISO_SCENE_LOADED = "gui_iso_scene_loaded";
    static constexpr std::string_view GUI_ISO_SCENE_READY = "gui_iso_scene_ready";
    static constexpr std::string_view GUI_ISO_SCENE_UNLOADED = "gui_iso_scene_unloaded";
    static constexpr std::string_view GUI_INITIALIZED = "gui_initialized";
    static constexpr std::string_view GUI_OPTION_FULLSCREEN = "gui_option_fullscreen";
    static constexpr std::string_view GUI_OPTION_ZOOM_IN = "gui_option_zoom_in";
    static constexpr std::string_view GUI_OPTION_ZOOM_OUT = "gui_option_zoom_out";

    // A relayed pack event carries a CFinalEventObject, and the loader's CResourceObject is in the
    // data of that.
    static constexpr std::string_view RESOURCE_MANAGER_PACK_COMPLETE = "resource_manager_pack_complete";
    static constexpr std::string_view RESOURCE_MANAGER_QUEUE_COMPLETE = "resource_manager_queue_complete";
    static constexpr std::string_view RESOURCE_MANAGER_FILE_ERROR = "resource_manager_file_error";
    static constexpr std::string_view RESOURCE_MANAGER_FILE_COMPLETE = "resource_manager_file_complete";
    static constexpr std::string_view RESOURCE_MANAGER_FILE_PROGRESS = "resource_manager_file_progress";

    // CGameModeEvent spells its types in another style, such as "gameModeLOADED", so the two sets
    // are not interchangeable.
    static constexpr std::string_view GAME_MANAGER_GAMEMODE_LOADED = "game_manager_gamemode_loaded";
    static constexpr std::string_view GAME_MANAGER_GAMEMODE_CHANGED = "game_manager_gamemode_changed";
    static constexpr std::string_view GAME_MANAGER_GAMEMODE_DISPLAYED = "game_manager_gamemode_displayed";

    static constexpr std::string_view FUNCTION_CALL_JS = "function_call_js";
};

} // namespace plumwick
