/*
 * Collects the type strings of a game's own steps, from choosing a level to closing the game, so
 * that sender and listener share one spelling.
 */
#pragma once

#include <string_view>

namespace plumwick {

// The names of the events that any game on this framework sends.
struct EventGame {
    static constexpr std::string_view LEVEL_SELECTED = "level_selected";
    static constexpr std::string_view LEVEL_EVENT_SELECTED = "level_event_selected";
    static constexpr std::string_view CHAPTER_SELECTED = "chapter_selected";
    static constexpr std::string_view CHAPTER_UNLOCK = "chapter_unlock";
    static constexpr std::string_view PLAY_GAME = "play_game";
    static constexpr std::string_view REPLAY_GAME = "replay_game";
    static constexpr std::string_view END_GAME = "end_game";
    static constexpr std::string_view PAUSE_GAME = "pause_game";
    static constexpr std::string_view RESUME_GAME = "resume_game";
    static constexpr std::string_view LOADED = "loaded";
    static constexpr std::string_view ERROR_LOAD = "error_load";
    static constexpr std::string_view UPDATE_MAP = "update_map";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view CLOSE_GAME = "close_game";
    // CConfigResources::parseConfig sends this on the bus without data, after the new list is in
    // place, so a listener may call getUrl at once.
    static constexpr std::string_view INITIALISED = "initialised";
    // The string is not the constant's name in lower case, unlike its neighbours.
    static constexpr std::string_view CLICK_FULLSCREEN = "clickFullscreen";
    static constexpr std::string_view BACK = "back";
};

} // namespace plumwick
