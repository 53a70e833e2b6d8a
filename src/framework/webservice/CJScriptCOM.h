#pragma once

#include "runtime/core/Owner.h"
#include "runtime/io/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class Event;

// Calls the functions of the host page, in an edition that runs inside one. Without a page the settings
// still change, and nothing else happens. Whatever takes the player to the page first announces
// `CJSEvent::CALL_MADE` on the GUI manager.
class CJScriptCOM : public Owner {
public:
    // Something that a player asks friends for.
    struct Item {
        std::string type;
        std::string id;
        // A key of the common dictionary.
        std::string name;
    };

    static constexpr std::string_view STATE_LOADED = "loaded";

    static constexpr std::string_view PAGE_CGU = "cgu";
    static constexpr std::string_view PAGE_GIFT = "gift";
    static constexpr std::string_view PAGE_HELP = "help";
    static constexpr std::string_view PAGE_INVITE = "invite";
    static constexpr std::string_view PAGE_LEGAL = "legal";
    static constexpr std::string_view PAGE_LEXICON = "lexicon";
    static constexpr std::string_view PAGE_NEWS = "news";
    static constexpr std::string_view PAGE_PLAY = "play";
    static constexpr std::string_view PAGE_REQUEST = "request";
    static constexpr std::string_view PAGE_SUPPORT = "support";

    // Starts listening for calls from the page.
    void init();
    static void JSEventHandler(const Event& event);

    static void saveSoundState(bool muted);
    static void saveMusicState(bool muted);
    static void saveRenderQuality(bool high);
    static void notifyState(std::string_view state);

    static void setPage(std::string_view page, std::optional<std::string_view> extra = {});
    static void setUrl(std::string_view first, std::string_view second, std::string_view third);

    // Data that is null or empty, a recipient of 0 and an empty list are left out of the call.
    static void showDialogFeed(std::string_view eventName);
    static void showDialogFeed(std::string_view eventName, const Json& data, int recipient = 0);
    static void showDialogRequestInvite();
    static void showDialogRequestInvite(const Json& data, const std::vector<std::string>& recipients = {});
    static void showDialogRequestHelp(const Item& item, int quantity = 1);
};

} // namespace plumwick
