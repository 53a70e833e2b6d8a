/*
 * Serves several connection notices from one clip, with a table that maps each state to its
 * picture and texts. `init` looks the state up, shows the matching picture and leaves one of two
 * buttons visible: the log-in for `STATE_NO_CONNECT_FB`, OK for the others. `serves` searches the
 * same table, so a new row is enough for a state to be accepted.
 */
#include "client/display/popup/notice/CPopupStateConnection.h"

#include "client/services/CDeviceServices.h"
#include "client/services/CFacebookManager.h"
#include "client/tools/CToolsClient.h"
#include "client/ws/CWSTracker.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/io/Json.h"

#include <algorithm>
#include <array>

namespace plumwick {

namespace {

struct Content {
    std::string_view state;
    std::string_view picture;
    std::string_view titleKey;
    std::string_view textKey;
};

// Each `picture` must be one of the names that the loop in `init` goes through, or the notice
// shows none.
constexpr auto CONTENTS = std::to_array<Content>({
    {Constants::STATE_NO_CONNECT_INTERNET, "connection_no", "MOBILE_POPUP_INTERNET_TITLE",
     "MOBILE_POPUP_INTERNET_DESC"},
    {Constants::STATE_NO_CONNECT_FB, "connection_no", "MOBILE_POPUP_FB_TITLE", "MOBILE_POPUP_FB_DESC"},
    // The dictionaries hold these two the other way round.
    {Constants::STATE_CONNECT_FB_GOOD, "connection_yes", "MOBILE_POPUP_FB_OK_DESC",
     "MOBILE_POPUP_FB_OK_TITLE"},
    {Constants::STATE_LOGGOUT_FB, "connection_closed", "MOBILE_POPUP_FB_DISCONNECT_TITLE",
     "MOBILE_POPUP_FB_DISCONNECT_DESC"},
});

const Content* contentOf(std::string_view state)
{
    const auto* found = std::ranges::find(CONTENTS, state, &Content::state);
    return found != CONTENTS.end() ? found : nullptr;
}

// The notice stays until the answer to the log-in closes it, so the button goes dead at once: a second tap
// would ask again.
void connectFB(Button& connect)
{
    connect.setEnabled(false);
    CWSTracker::getInstance().track("FB", "CONNECTED", "CONNEXION", "POPUP CONNECTION");
    // The tap has been tracked by now, whether or not there is a network. The log-in starts only
    // if there is one.
    if (CDeviceServices::getInstance().checkNetworkAvailable(true)) {
        CFacebookManager::getInstance().loginFacebook();
    }
}

} // namespace

bool CPopupStateConnection::serves(std::string_view state)
{
    return contentOf(state) != nullptr;
}

void CPopupStateConnection::init(std::string_view state)
{
    // The state must be one for which `serves` answers true, because the pointer is used without a
    // check.
    const Content& content = *contentOf(state);
    const Clip& group = createNotice("POPUP_CONNECTION", "connection_graph");
    setTexts(group, content.titleKey, content.textKey);
    for (const std::string_view picture : {"connection_no", "connection_yes", "connection_closed"}) {
        group.child(picture).setVisible(picture == content.picture);
    }

    Button& connect = group.button("bt_facebook");
    CToolsClient::setLabel(connect, "COMMON_CONNECT", {}, "txt_1");
    // This handler does not disarm the buttons, so the close button added by `createNotice` still
    // works during the log-in.
    addButton(connect, [&connect] { connectFB(connect); });
    connect.setVisible(state == Constants::STATE_NO_CONNECT_FB);
    // Reads back what was just set, so the OK button is always the opposite of the log-in button.
    group.button("bt_valid").setVisible(!connect.visible());
}

} // namespace plumwick
