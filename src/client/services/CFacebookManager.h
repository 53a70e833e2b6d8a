#pragma once

#include "client/ws/TrackerName.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Owner.h"
#include "runtime/services/SocialNetwork.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// The connection to the social network. It logs in and out, announces that and the answers to permission
// requests on the event bus, fetches the player's profile and friends into `CSaveProfile`, posts scores and
// stories, opens invitations, and grants the rewards for a first connection and for inviting everybody.
//
// Failures are only logged, and nothing is retried. Callers test the network first.
class CFacebookManager : public Owner {
public:
    static inline ClassWide<std::string> FACEBOOK_APP_ID;
    // Those asked for at log-in.
    static constexpr std::string_view PERMISSIONS = "public_profile,user_friends";
    static constexpr std::string_view PERM_USER_FRIENDS = "user_friends";
    static constexpr std::string_view PERM_PUBLISH_ACTIONS = "publish_actions";

    CFacebookManager();
    static CFacebookManager& getInstance();

    // The names of the bus events that answer a permission request, such as "PERM_IS_GRANTED_USER_FRIENDS".
    static std::string grantedEvent(std::string_view permission);
    static std::string declinedEvent(std::string_view permission);

    // Comes after `CSocialShare::init`. It calls back at once, before anything is known of a log-in.
    void init(const Callback<>& callback = {});

    bool connected() const { return m_connected; }
    // FACEBOOK_LOG_IN follows if it succeeds.
    void loginFacebook();
    void logoutFacebook();

    bool checkPermission(std::string_view permission) const;
    void requestNewReadPermissions(std::string_view permission);
    void requestNewPublishPermissions();

    void submitScoreFacebook(int score);
    void facebookOpenGraphDialog(std::string_view action, std::string_view type, bool explicitlyShared,
                                 const Json& properties);

    // The player chooses the recipients in the dialog.
    void inviteFriendsFacebook(const TrackerName& tracker = "");
    // CLOSE_REQUEST follows once it has been sent. With `reward`, reaching all of them earns the bonus.
    void sendInviteFB(const std::vector<std::string>& friendIds, std::string_view tracker = "",
                      bool reward = false);

    // Opens the game's page, for a like.
    void showPageOrProfile();

    const std::string PAGE_LIKE;
    // The page has been opened, so the player is to be thanked on coming back.
    bool clickLike = false;
    // The notice of the first-connection reward is due.
    bool showRewardFB = false;

private:
    using ReplyHandler = std::function<void(const Json&)>;

    void onNotice(const SocialNetwork::Notice& notice);
    void onLoggedIn();
    void onLoggedOut();
    void onLoginEnded(std::string_view logLine, std::string_view trackerLabel);
    void onPermissionsUpdated(const std::vector<std::string>& permissions);
    void onPermissionsFailed(const std::string& error);
    bool announcePermission(std::string_view permission) const;
    bool beginPermissionRequest(std::string_view permission);

    void requestProfile();
    void requestFriends();
    void fetch(const std::string& path, const Json& parameters, std::string failureLine, ReplyHandler take);
    void invite(const SocialNetwork::Invitation& invitation, ReplyHandler onSent);
    SocialNetwork::Answered onReply(std::string failureLine, ReplyHandler take) const;

    SocialNetwork* m_service = nullptr;
    bool m_connected = false;
    // The next log-in is one that the player asked for, not one that the service restored.
    bool m_loginAsked = false;
    std::string m_askedPermission;
};

} // namespace plumwick
