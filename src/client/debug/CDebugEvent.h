#pragma once

#include "framework/events/CEventWithParam.h"

#include <string>
#include <string_view>

namespace plumwick {

// A request of the console to the debug controller, sent on the bus. Its type is always `DEBUG_EVENT`, and
// `debugType` says what is asked.
class CDebugEvent : public CEventWithParam {
public:
    struct Grant {
        std::string type;
        // The resource's key.
        std::string value;
        // As it was typed.
        std::string qty;
    };

    static constexpr std::string_view DEBUG_EVENT = "DEBUG_EVENT";

    // With a `Grant`.
    static constexpr std::string_view ADD_RESSOURCE = "addRessource";
    // With an int: how many, counted from the first.
    static constexpr std::string_view UNLOCK_CHAPTERS = "unlock_chapters";
    static constexpr std::string_view UNLOCK_LEVELS = "unlock_levels";
    // With the command's arguments, as a std::vector<std::string>.
    static constexpr std::string_view ADD_WALLET = "addWallet";
    static constexpr std::string_view ERROR_WS = "error_ws";

    // These have no effect.
    static constexpr std::string_view SHOW_FPS = "SHOW_FPS";
    static constexpr std::string_view HIDE_FPS = "HIDE_FPS";
    static constexpr std::string_view SET_SCORE = "setScore";
    static constexpr std::string_view SET_COMBO = "setCombo";
    static constexpr std::string_view SET_TIME = "setTime";
    static constexpr std::string_view PAUSE_TIME = "pauseTime";
    static constexpr std::string_view START_TIME = "startTime";
    static constexpr std::string_view WIN_GAME = "winGame";
    static constexpr std::string_view LOSE_GAME = "loseGame";
    static constexpr std::string_view SKIP_HO = "loseGame";
    static constexpr std::string_view FEED_REWARDS = "feed_rewards";
    static constexpr std::string_view SHOW_DIALOG_BY_ID = "showDialogById";
    static constexpr std::string_view UPDATE_MAP = "updateMap";
    static constexpr std::string_view TRACKER = "tracker";
    static constexpr std::string_view ERROR_MEMORY = "errorMemory";
    static constexpr std::string_view DAILY_BONUS = "dailyBonus";
    static constexpr std::string_view LOSE_LEVEL = "lose_level";
    static constexpr std::string_view LAUNCH_LEVEL_STORY = "launchLevelStory";
    static constexpr std::string_view REMOVE_ENERGY = "remove_energy";

    // What both the console and the controller log about a request that they refuse.
    static constexpr std::string_view WRONG_ARGUMENT_COUNT = "num of param not good";

    explicit CDebugEvent(std::string_view request) : CEventWithParam(DEBUG_EVENT), debugType(request) {}
    template <class T>
    CDebugEvent(std::string_view request, T payload)
        : CEventWithParam(DEBUG_EVENT, std::move(payload)), debugType(request)
    {}

    std::string toString() const override { return describe("CDebugEvent"); }

    std::string debugType;
};

} // namespace plumwick
