#pragma once

#include "runtime/core/ClassWide.h"

#include <string>
#include <string_view>

namespace plumwick {

// The game's vocabulary: the fixed words that code and data files share, the few values that the start-up
// writes once, and the switches of the development console.
struct Constants {
    Constants() = delete;

    // The design surface.
    static constexpr int WIDTH = 675;
    static constexpr int HEIGHT = 900;
    static constexpr int WIDTH_FB = 675;
    static constexpr int HEIGHT_FB = 900;

    static constexpr int LEVELS_PER_CHAPTER = 15;
    static constexpr int BADGES_PER_LEVEL = 3;

    // Whether music and effects come from the sound movie, rather than from files of their own.
    static constexpr bool LIBRARY_MUSIC = true;
    static constexpr bool LIBRARY_SFX = true;

    // The display layers, from bottom to top.
    static constexpr std::string_view LAYER_BASE = "LAYER_BASE";
    static constexpr std::string_view LAYER_MAP = "LAYER_MAP";
    static constexpr std::string_view LAYER_GAME = "LAYER_GAME";
    static constexpr std::string_view LAYER_GUI = "LAYER_GUI";
    static constexpr std::string_view LAYER_MENU = "LAYER_MENU";
    static constexpr std::string_view LAYER_POPUP = "LAYER_POPUP";
    static constexpr std::string_view LAYER_TUTO = "LAYER_TUTO";
    static constexpr std::string_view LAYER_LOADING = "LAYER_LOADING";
    static constexpr std::string_view LAYER_ERROR = "LAYER_ERROR";
    static constexpr std::string_view LAYER_CONSOLE = "LAYER_CONSOLE";
    static constexpr std::string_view LAYER_MASK = "LAYER_MASK";

    // The embedded fonts.
    static constexpr std::string_view FONT_1 = "TitanOne";
    static constexpr std::string_view FONT_2 = "ArialBold";
    // The red-brown of text on cream.
    static constexpr unsigned TEXT_COLOUR = 0xA52600;

    // The values of `TYPE_OS`.
    static constexpr std::string_view TYPE_ANDROID = "android";
    static constexpr std::string_view TYPE_IOS = "ios";

    // Resource types whose key is a level id.
    static constexpr std::string_view TYPE_LEVEL = "level";
    static constexpr std::string_view TYPE_BADGE_BASE = "badgeBase";
    static constexpr std::string_view TYPE_BADGE_BOOSTER = "badgeBooster";
    static constexpr std::string_view TYPE_BADGE_HIT = "badgeHit";
    static constexpr std::string_view TYPE_BADGE_TIME = "badgeTime";
    static constexpr std::string_view TYPE_SOLUTION = "solution";

    // Resource types whose key is a chapter id.
    static constexpr std::string_view TYPE_CHAPTER = "chapter";
    static constexpr std::string_view TYPE_BADGE = "badge";

    // The other resource types. Energy is its own key.
    static constexpr std::string_view TYPE_BARRIER = "barrier";
    static constexpr std::string_view TYPE_CURRENCY = "currency";
    static constexpr std::string_view TYPE_ENERGY = "energy";
    static constexpr std::string_view TYPE_BOOSTER = "booster";
    static constexpr std::string_view TYPE_TASK = "task";
    static constexpr std::string_view TYPE_DIALOG = "dialog";

    // The keys of `TYPE_CURRENCY`. Players know the hard currency as PlumCash.
    static constexpr std::string_view TYPE_HARDCURRENCY = "hardcurrency";
    static constexpr std::string_view TYPE_SOFTCURRENCY = "softcurrency";

    // Special tiles.
    static constexpr std::string_view TYPE_CANNON = "Cannon";
    static constexpr std::string_view TYPE_BOMB = "Bomb";
    static constexpr std::string_view TYPE_FREEZE = "Freeze";

    // Objectives.
    static constexpr std::string_view GAMEPLAY_CLEAR_BOARD = "clearBoard";
    static constexpr std::string_view GAMEPLAY_DESTROY_WALL = "destroyWall";
    static constexpr std::string_view GAMEPLAY_BOMBES = "bombes";

    // Booster ids.
    static constexpr std::string_view BOOSTER_HINT = "boost_hint";
    static constexpr std::string_view BOOSTER_END = "boost_end";

    // A level's booster slots.
    static constexpr std::string_view BOOSTER_INGAME = "inGame";
    static constexpr std::string_view BOOSTER_ENDGAME = "endGame";
    static constexpr std::string_view BOOSTER_INTRO = "intro";
    static constexpr std::string_view BOOSTER_INCENTIVE = "incentive";

    // Requests to friends.
    static constexpr std::string_view REQUEST_INVITE = "INVITE";
    static constexpr std::string_view REQUEST_HELP = "HELP";
    static constexpr std::string_view REQUEST_GIFT = "GIFT";
    static constexpr std::string_view REQUEST_NEIGHBOUR = "NEIGHBOUR";

    // Tabs.
    static constexpr std::string_view TAB_INVITE = "TAB_INVITE";
    static constexpr std::string_view TAB_MAIL = "TAB_MAIL";
    static constexpr std::string_view TAB_GIFT = "TAB_GIFT";
    static constexpr std::string_view TAB_HELP = "TAB_HELP";
    static constexpr std::string_view TAB_SOCIAL_CENTER = "TAB_SOCIAL_CENTER";
    static constexpr std::string_view TAB_SETTINGS = "TAB_SETTINGS";
    static constexpr std::string_view TAB_MAP_OVERVIEW = "TAB_MAP_OVERVIEW";
    static constexpr std::string_view TAB_PROMOTION = "TAB_PROMOTION";

    // Tracker prefixes, followed by a number or an id.
    static constexpr std::string_view TRACKER_LEVEL = "LEVEL_";
    static constexpr std::string_view TRACKER_CHAPTER = "CHAPTER_";
    static constexpr std::string_view TRACKER_BOOSTER = "BOOSTER_";
    static constexpr std::string_view TRACKER_FAIL = "FAIL_";

    // Tracker actions.
    static constexpr std::string_view TRACKER_LOOSE = "LOSE";
    static constexpr std::string_view TRACKER_START = "START";
    static constexpr std::string_view TRACKER_WIN = "WIN";
    static constexpr std::string_view TRACKER_QUIT = "QUIT";
    static constexpr std::string_view TRACKER_USE = "USE";
    static constexpr std::string_view TRACKER_AVAILABLE = "AVAILABLE";
    static constexpr std::string_view TRACKER_BADGE_BASE = "BADGE_BASE";
    static constexpr std::string_view TRACKER_BADGE_BOOSTER = "BADGE_BOOSTER";
    static constexpr std::string_view TRACKER_BADGE_HIT = "BADGE_HIT";
    static constexpr std::string_view TRACKER_REQUEST = "REQUEST";
    static constexpr std::string_view TRACKER_ACCEPT = "ACCEPT";
    static constexpr std::string_view TRACKER_IGNORE = "IGNORE";
    static constexpr std::string_view TRACKER_CREATE = "CREATE";
    static constexpr std::string_view TRACKER_DELETE = "DELETE";
    static constexpr std::string_view TRACKER_SEND = "SEND";
    static constexpr std::string_view TRACKER_HARVEST = "HARVEST";

    // The actions of stories on the social network.
    static constexpr std::string_view OG_PLAY = "play";
    static constexpr std::string_view OG_COMPLETE = "complete";
    static constexpr std::string_view OG_UNLOCK = "unlock";
    static constexpr std::string_view OG_USE = "use";
    static constexpr std::string_view OG_GIVE = "give";

    // The object types of stories.
    static constexpr std::string_view TYPE_LEVEL_OG = "level";
    static constexpr std::string_view TYPE_SPECIAL_ITEM_OG = "special_item";
    static constexpr std::string_view TYPE_CHAPTER_OG = "chapter";
    static constexpr std::string_view TYPE_BOOSTER_OG = "booster";
    static constexpr std::string_view TYPE_BOSS_OG = "boss";

    // Notices.
    static constexpr std::string_view STATE_NO_CONNECT_INTERNET = "STATE_NO_CONNECT_INTERNET";
    static constexpr std::string_view STATE_NO_CONNECT_FB = "STATE_NO_CONNECT_FB";
    static constexpr std::string_view STATE_CONNECT_FB_GOOD = "STATE_CONNECT_FB_GOOD";
    static constexpr std::string_view STATE_LOGGOUT_FB = "STATE_LOGGOUT_FB";
    static constexpr std::string_view STATE_NO_TWITTER = "STATE_NO_TWITTER";
    static constexpr std::string_view STATE_LIKE_CLICK = "STATE_LIKE_CLICK";
    static constexpr std::string_view STATE_REWARD_FB_CONNECT = "STATE_REWARD_FB_CONNECT";
    static constexpr std::string_view STATE_REWARD_FB_INVITE = "STATE_REWARD_FB_INVITE";

    // Written at the launch.
    static inline ClassWide<double> SCALE_APP;
    static inline ClassWide<std::string> TYPE_OS;
    static inline ClassWide<std::string> DEVICE_ID;

    // From the settings file: no interstitial before this story position, then one every so many level
    // starts.
    static inline ClassWide<int> ADMOB_INTER_LEVEL_STORY_MIN;
    static inline ClassWide<int> ADMOB_INTER_NB_START;

    // From the settings file: where the released game ends.
    static inline ClassWide<std::string> ID_LAST_CHAPTER{"chap8"};
    static inline ClassWide<int> ID_STORY_LAST_CHAPTER{8};
    static inline ClassWide<std::string> ID_LAST_LEVEL{"chap8_15"};

    // Console switches.
    static inline ClassWide<bool> DEBUG_BG_LEVEL{true};
    static inline ClassWide<bool> DEBUG_FORCE_TUTO;

    // Console switches that force the outcome of the play at its next lock test.
    static inline ClassWide<bool> WIN;
    static inline ClassWide<bool> WIN_BADGE_BASE;
    static inline ClassWide<bool> WIN_BADGE_BOOSTER;
    static inline ClassWide<bool> WIN_BADGE_HITS;
    static inline ClassWide<bool> LOSE;
    static inline ClassWide<bool> LOSE_OBJ_BASE;
    static inline ClassWide<bool> LOSE_OBJ_OTHER;

    static bool isIos() { return *TYPE_OS == TYPE_IOS; }
};

} // namespace plumwick
