/*
 * Gives the game's events one shared list of names, and an event type that carries a name with two
 * flags. Sender and receiver refer to the same constant: CLoadingManager dispatches LAUNCH_MAP,
 * and CLaunch, which listens for it on that object, builds the map. The texts equal the constants'
 * names, apart from the two permission prefixes, which end in an underscore. The object an event
 * is sent on matters as much as its name, since a listener is set on a particular dispatcher.
 */
#pragma once

#include "runtime/events/Event.h"

#include <string_view>

namespace plumwick {

// The game's events and their names. A name ending in _FINISHED comes from a view that has closed, and one
// beginning with SHOW_ asks the owner to show something; both travel on the view itself. Changes of the
// player's state travel on the event bus.
class EventClient : public Event {
public:
    // The base class is given the name alone; the flags are stored here. As the constructor is
    // explicit, a bare name does not convert to an EventClient by itself: a sender that wants the
    // flags to travel has to construct one, and a listener handed a plain Event has to cast it to
    // this type to read them.
    explicit EventClient(std::string_view eventType, bool eventBubbles = false, bool eventCancelable = false)
        : Event(eventType), bubbles(eventBubbles), cancelable(eventCancelable)
    {}

    // Both flags are false unless the sender says otherwise. They are plain public fields, so
    // whoever holds a non-const event can still change them after it is built.
    bool bubbles;
    bool cancelable;

    // Start-up and screens.
    static constexpr std::string_view LAUNCH_MAP = "LAUNCH_MAP";
    // CLaunch hears this once on the title menu and goes on to the map. The menu is closed when
    // the map shows, so the next menu is a new object that gets its own listener.
    static constexpr std::string_view SHOW_MAP = "SHOW_MAP";
    // Sent on the map. CLaunch listens for it as long as that map lives and not just once, because
    // going back to the title menu merely hides the map, and the same one comes back at the next
    // play.
    static constexpr std::string_view BACK_MENU = "BACK_MENU";
    // Heard on the event bus, unlike the two names above, so a sender needs no reference to
    // CLaunch. It asks for a reset and does not say that one has happened: CLaunch builds the map
    // anew only once the reset reports true.
    static constexpr std::string_view DELETE_SAVE = "DELETE_SAVE";
    static constexpr std::string_view CLICK_UPDATE = "CLICK_UPDATE";
    static constexpr std::string_view POPUP_UPDATE_VIEW_FINISHED = "POPUP_UPDATE_VIEW_FINISHED";
    static constexpr std::string_view SHOW_POPUP_SETTINGS = "SHOW_POPUP_SETTINGS";
    static constexpr std::string_view SETTINGS_VIEW_FINISHED = "SETTINGS_VIEW_FINISHED";
    static constexpr std::string_view SHOW_POPUP_CREDITS = "SHOW_POPUP_CREDITS";
    static constexpr std::string_view POPUP_CREDITS_FINISHED = "POPUP_CREDITS_FINISHED";

    // Level play.
    static constexpr std::string_view CHECK_PAIR_SELECTED = "CHECK_PAIR_SELECTED";
    static constexpr std::string_view CHECK_GAME_IS_LOCKED = "CHECK_GAME_IS_LOCKED";
    static constexpr std::string_view BOMB_EXPLOSED = "BOMB_EXPLOSED";
    static constexpr std::string_view FAIL_DESTROY_WALL = "FAIL_DESTROY_WALL";
    static constexpr std::string_view ACTIVE_BOOSTER_INGAME = "ACTIVE_BOOSTER_INGAME";
    static constexpr std::string_view ACTIVE_BOOSTER_ENDGAME = "ACTIVE_BOOSTER_ENDGAME";
    // Begins with the full text of ACTIVE_BOOSTER_ENDGAME, so the two can be told apart by
    // comparing whole names but not by a prefix.
    static constexpr std::string_view ACTIVE_BOOSTER_ENDGAME_FREE = "ACTIVE_BOOSTER_ENDGAME_FREE";
    static constexpr std::string_view START_SOLUTION = "START_SOLUTION";
    static constexpr std::string_view SOLUTION_IS_READY = "SOLUTION_IS_READY";
    static constexpr std::string_view ANIM_BOOSTER_END_FINISHED = "ANIM_BOOSTER_END_FINISHED";
    static constexpr std::string_view ANIM_SOLUTION_FINISHED = "ANIM_SOLUTION_FINISHED";
    static constexpr std::string_view BOOSTER_ENDGAME_VIEW_FINISHED = "BOOSTER_ENDGAME_VIEW_FINISHED";
    static constexpr std::string_view CREATE_HINT_TILES = "CREATE_HINT_TILES";
    static constexpr std::string_view START_HINT_TILES = "START_HINT_TILES";
    static constexpr std::string_view OBJECTIVE_VIEW_FINISHED = "OBJECTIVE_VIEW_FINISHED";
    static constexpr std::string_view CINEMATIC_END_VIEW_FINISHED = "CINEMATIC_END_VIEW_FINISHED";
    static constexpr std::string_view EXTRO_VIEW_FINISHED = "EXTRO_VIEW_FINISHED";
    static constexpr std::string_view POPUP_SOLUTION_VIEW_FINISHED = "POPUP_SOLUTION_VIEW_FINISHED";
    static constexpr std::string_view QUIT_VIEW_FINISHED = "QUIT_VIEW_FINISHED";
    static constexpr std::string_view SHOW_POPUP_QUIT = "SHOW_POPUP_QUIT";
    static constexpr std::string_view ACTIVE_SOLUTION = "ACTIVE_SOLUTION";
    static constexpr std::string_view BUY_LEVEL = "BUY_LEVEL";
    static constexpr std::string_view INTERSTITIAL_AD_FAILED = "INTERSTITIAL_AD_FAILED";
    static constexpr std::string_view INTERSTITIAL_HIDE = "INTERSTITIAL_HIDE";

    // The map.
    static constexpr std::string_view SHOW_NEXT_CHAPTER = "SHOW_NEXT_CHAPTER";
    static constexpr std::string_view SHOW_PREV_CHAPTER = "SHOW_PREV_CHAPTER";
    static constexpr std::string_view SHOW_POPUP_CHAPTER = "SHOW_POPUP_CHAPTER";
    static constexpr std::string_view CHAPTER_VIEW_FINISHED = "CHAPTER_VIEW_FINISHED";
    static constexpr std::string_view ON_CLICK_BUY_CHAPTER = "ON_CLICK_BUY_CHAPTER";
    static constexpr std::string_view ON_CLICK_USE_BADGE = "ON_CLICK_USE_BADGE";
    static constexpr std::string_view TASK_FINISHED = "TASK_FINISHED";
    static constexpr std::string_view INTRO_VIEW_FINISHED = "INTRO_VIEW_FINISHED";
    static constexpr std::string_view POPUP_END_VIEW_FINISHED = "POPUP_END_VIEW_FINISHED";
    static constexpr std::string_view SHOW_POPUP_COMING_SOON = "SHOW_POPUP_COMING_SOON";
    static constexpr std::string_view SHOW_POPUP_DAILY_BONUS = "SHOW_POPUP_DAILY_BONUS";
    static constexpr std::string_view POPUP_DAILY_BONUS_VIEW_FINISHED = "POPUP_DAILY_BONUS_VIEW_FINISHED";
    static constexpr std::string_view REWARD_DAILY_BONUS = "REWARD_DAILY_BONUS";
    static constexpr std::string_view POPUP_SHARE_VIEW_FINISHED = "POPUP_SHARE_VIEW_FINISHED";
    static constexpr std::string_view PASSED_FRIEND = "PASSED_FRIEND";
    static constexpr std::string_view CHECK_DIAL_INTRO = "CHECK_DIAL_INTRO";

    // Game data and player state.
    static constexpr std::string_view MAP_DATA_READY = "MAP_DATA_READY";
    static constexpr std::string_view ENERGIES_UPDATED = "ENERGIES_UPDATED";
    static constexpr std::string_view UPDATE_TIME_ENERGY = "UPDATE_TIME_ENERGY";
    static constexpr std::string_view HARDCURRENCY_UPDATED = "HARDCURRENCY_UPDATED";
    static constexpr std::string_view UPDATE_DAILY_BONUS = "UPDATE_DAILY_BONUS";
    static constexpr std::string_view LIST_FRIEND_INVITABLE = "LIST_FRIEND_INVITABLE";
    // LIST_FRIEND_INVITABLE is likewise a prefix of this name, so here too the whole text has to
    // be compared.
    static constexpr std::string_view LIST_FRIEND_INVITABLE_READY = "LIST_FRIEND_INVITABLE_READY";
    static constexpr std::string_view LIST_POS_FRIEND_READY = "LIST_POS_FRIEND_READY";
    static constexpr std::string_view UPDATE_PROFILE_PLAYER_READY = "UPDATE_PROFILE_PLAYER_READY";

    // The social network and platform services.
    static constexpr std::string_view FACEBOOK_LOG_IN = "FACEBOOK_LOG_IN";
    static constexpr std::string_view FACEBOOK_LOG_OUT = "FACEBOOK_LOG_OUT";
    static constexpr std::string_view CLOSE_REQUEST = "CLOSE_REQUEST";
    static constexpr std::string_view VALID_INVITE = "VALID_INVITE";
    static constexpr std::string_view ON_CLICK_INVITE = "ON_CLICK_INVITE";
    static constexpr std::string_view ON_CLICK_MAIL = "ON_CLICK_MAIL";
    static constexpr std::string_view ON_CLICK_GIFT = "ON_CLICK_GIFT";
    static constexpr std::string_view ON_CLICK_HELP = "ON_CLICK_HELP";
    static constexpr std::string_view ON_CLICK_CHECK = "ON_CLICK_CHECK";
    static constexpr std::string_view SHOW_TAB_GIFT = "SHOW_TAB_GIFT";
    static constexpr std::string_view SHOW_TAB_MAIL = "SHOW_TAB_MAIL";
    static constexpr std::string_view SHOW_TAB_INVITE = "SHOW_TAB_INVITE";
    static constexpr std::string_view UPDATE_COUNTER_MAIL = "UPDATE_COUNTER_MAIL";
    static constexpr std::string_view SHOW_POPUP_SHARE_INVITE = "SHOW_POPUP_SHARE_INVITE";
    static constexpr std::string_view POPUP_SHARE_INVITE_VIEW_FINISHED = "POPUP_SHARE_INVITE_VIEW_FINISHED";
    static constexpr std::string_view POPUP_SOCIAL_FINISHED = "POPUP_SOCIAL_FINISHED";
    static constexpr std::string_view ERROR_VIEW_FINISHED = "ERROR_VIEW_FINISHED";
    static constexpr std::string_view RELOAD_GAME = "RELOAD_GAME";

    // Prefixes: the event's name goes on with a permission in upper case.
    static constexpr std::string_view PERM_IS_GRANTED = "PERM_IS_GRANTED_";
    // Not a complete event name. For a permission called CAMERA the event would be
    // PERM_IS_DECLINED_CAMERA, and a listener set for the bare prefix would not match it. To join
    // the two, make a std::string of the prefix first, and keep the result alive as long as a
    // string_view of it is in use.
    static constexpr std::string_view PERM_IS_DECLINED = "PERM_IS_DECLINED_";

    // Tutorials and dialogues.
    static constexpr std::string_view TUTO_VIEW_FINISHED = "TUTO_VIEW_FINISHED";
    static constexpr std::string_view TUTO_ACTION_PLAY_LEVEL = "TUTO_ACTION_PLAY_LEVEL";
    static constexpr std::string_view TUTO_ACTION_SELECT_TILE = "TUTO_ACTION_SELECT_TILE";
    static constexpr std::string_view TUTO_ACTION_ACTIVE_BOOST_HINT = "TUTO_ACTION_ACTIVE_BOOST_HINT";
};

} // namespace plumwick
