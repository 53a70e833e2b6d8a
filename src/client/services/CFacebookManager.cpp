/*
 * Drives the social network service and spreads its answers to the event bus, the saved profile,
 * the tracker and the popups. init() picks the service and registers onNotice(), which sorts
 * log-in and permission notices to their handlers; replies to requests come back through the
 * callbacks built by onReply() and invite() instead. m_connected is set only by a log-in notice
 * from the service, so wherever it is true m_service is not null, and several methods rely on
 * that. m_loginAsked and m_askedPermission carry what the player asked for across to the later
 * notice.
 */
#include "client/services/CFacebookManager.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/controller/CStatics.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "client/event/EventClient.h"
#include "client/services/CDeviceServices.h"
#include "client/services/CSocialShare.h"
#include "client/services/VetReply.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/text/Translate.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/io/Json.h"
#include "runtime/services/Services.h"
#include "shareddata/values/JsonValues.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace plumwick {

namespace {

using Outcome = SocialNetwork::Answer::Outcome;

CSaveProfile& profile()
{
    return CCtrlMyData::getInstance().getViralProfile();
}

void announce(std::string_view event)
{
    CEventManager::getInstance().dispatch(event);
}

void showNotice(std::string_view state)
{
    CCtrlPopupNotice::getInstance().showPopup(state);
}

void grantInviteReward()
{
    // Without a configured bonus nothing is granted and no notice is shown.
    if (const auto& bonus = CStatics::getInstance().bonusInviteAllFriends()) {
        CRewardManager::getInstance().addRewards({*bonus});
        showNotice(Constants::STATE_REWARD_FB_INVITE);
    }
}

// The ids that can go into a list of recipients, which are separated by commas.
std::string recipientsOf(const std::vector<std::string>& friendIds)
{
    // Tests for ASCII letters and digits by range, which does not depend on the locale. An empty
    // id is refused too, as it would leave a gap between two commas.
    const auto isPlain = [](const std::string& id) {
        const auto isLetterOrDigit = [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        };
        return !id.empty() && std::ranges::all_of(id, isLetterOrDigit);
    };
    // These views point into the strings of friendIds, which outlive the join below. For the ids
    // "12", "a,b" and "34" the result is "12,34", and one problem is reported.
    std::vector<std::string_view> plain;
    for (const std::string& id : friendIds) {
        if (isPlain(id)) {
            plain.emplace_back(id);
        } else {
            reportProblem(fmt::format("an invitation leaves out the friend id {}", toJsonText(id)));
        }
    }
    return fmt::to_string(fmt::join(plain, ","));
}

} // namespace

// PAGE_LIKE is const, so it has to be read here in the initializer, and the application's options
// must be available before the first getInstance().
CFacebookManager::CFacebookManager() : PAGE_LIKE(app().options().configured("facebookPageId"))
{
    refuseSecond<CFacebookManager>(
        "CFacebookManager already instanciated. Use CFacebookManager.getInstance().");
}

CFacebookManager& CFacebookManager::getInstance()
{
    return single<CFacebookManager>();
}

std::string CFacebookManager::grantedEvent(std::string_view permission)
{
    return std::string(EventClient::PERM_IS_GRANTED) + upperCased(permission);
}

std::string CFacebookManager::declinedEvent(std::string_view permission)
{
    return std::string(EventClient::PERM_IS_DECLINED) + upperCased(permission);
}

void CFacebookManager::init(const Callback<>& callback)
{
    // A second init() starts from a disconnected state; m_connected turns true again only when the
    // service sends LOGGED_IN.
    m_connected = false;
    m_loginAsked = false;
    // A null service stands for "not supported" everywhere below, even if the platform offers a
    // social network but CSocialShare reports no support.
    m_service = CSocialShare::getInstance().isSupported() ? Services::current().socialNetwork.get() : nullptr;
    if (m_service == nullptr) {
        CDebug::log("Facebook is not supported on this device.");
    } else {
        CDebug::log("Initializing facebook...");
        m_service->start(*FACEBOOK_APP_ID, "");
        CDebug::log("Facebook version " + m_service->version());
        m_service->setListener({this, [this](const SocialNetwork::Notice& notice) { onNotice(notice); }});
        CDebug::log(fmt::format("log in : {}", m_service->isLoggedIn()));
    }
    // Runs in both cases, so a caller that waits for it also goes on where there is no service.
    callback();
}

void CFacebookManager::loginFacebook()
{
    CDebug::log("Login with facebook...");
    if (m_service == nullptr) {
        Services::explainMissing(Services::Feature::SOCIAL_NETWORK);
    } else if (m_service->isLoggedIn()) {
        // No LOGGED_IN notice is awaited here, so the event is sent directly. This path skips the
        // first-connection reward and the notice that onLoggedIn() gives.
        announce(EventClient::FACEBOOK_LOG_IN);
        CDebug::log("done (already authenticated)");
    } else {
        // Set before logIn(), so that the flag is in place even if the service answers during the
        // call.
        m_loginAsked = true;
        m_service->logIn(PERMISSIONS);
        CDebug::log("Waiting for login response...");
    }
}

void CFacebookManager::logoutFacebook()
{
    CDebug::log("logout facebook.");
    if (m_service != nullptr) {
        m_service->logOut();
    }
}

void CFacebookManager::onNotice(const SocialNetwork::Notice& notice)
{
    using enum SocialNetwork::Notice::Kind;
    switch (notice.kind) {
    case LOGGED_IN:
        onLoggedIn();
        break;
    case LOGGED_OUT:
        onLoggedOut();
        break;
    case LOGIN_CANCELLED:
        onLoginEnded("Canceled facebook login.", "CANCELED");
        break;
    case LOGIN_FAILED:
        onLoginEnded(fmt::format("Login failed:{}, tell the user: {}, category: {}", notice.error,
                                 notice.shouldTellUser, notice.errorCategory),
                     "FAILED");
        break;
    // Read and publish permissions share their handlers, which tell them apart by the permission
    // names and not by the kind of notice.
    case READ_PERMISSIONS_UPDATED:
    case PUBLISH_PERMISSIONS_UPDATED:
        onPermissionsUpdated(notice.permissions);
        break;
    case READ_PERMISSIONS_FAILED:
    case PUBLISH_PERMISSIONS_FAILED:
        onPermissionsFailed(notice.error);
        break;
    }
}

void CFacebookManager::onLoggedIn()
{
    // Must be set before the requests below, because fetch() drops a reply that arrives while
    // m_connected is false.
    m_connected = true;
    requestProfile();
    // Without this permission the friends are fetched later, by onPermissionsUpdated(), once it
    // has been granted.
    if (checkPermission(PERM_USER_FRIENDS)) {
        requestFriends();
    }
    // A session that the service restored by itself stops here: its data is refreshed, but there
    // is no reward, popup or event. The exchange also uses up the request, so the next restored
    // session is silent again.
    if (!std::exchange(m_loginAsked, false)) {
        return;
    }
    // The saved profile, not this object, remembers whether there has been a connection before, so
    // the reward does not depend on the current run.
    if (!profile().facebookConnect) {
        CWSTracker::getInstance().track("FB", "FIRST_CONNEXION", "CONNEXION");
        showRewardFB = true;
        CCtrlMyData::getInstance().addRewardFacebookConnect();
    }
    showNotice(Constants::STATE_CONNECT_FB_GOOD);
    announce(EventClient::FACEBOOK_LOG_IN);
}

void CFacebookManager::onLoggedOut()
{
    // A log-out notice without a connection only logs, so the profile is not cleared and the
    // player sees no popup. The flag stays true until the steps inside are done, and listeners of
    // FACEBOOK_LOG_OUT are called before the profile's data is removed.
    if (m_connected) {
        announce(EventClient::FACEBOOK_LOG_OUT);
        profile().removeDataFacebook();
        showNotice(Constants::STATE_LOGGOUT_FB);
    }
    m_connected = false;
    CDebug::log("Logged out of facebook.");
}

void CFacebookManager::onLoginEnded(std::string_view logLine, std::string_view trackerLabel)
{
    m_connected = false;
    CDebug::log(logLine);
    CWSTracker::getInstance().track("FB", trackerLabel, "CONNEXION");
}

bool CFacebookManager::checkPermission(std::string_view permission) const
{
    return m_service != nullptr && m_service->isGranted(permission);
}

void CFacebookManager::requestNewReadPermissions(std::string_view permission)
{
    if (beginPermissionRequest(permission)) {
        m_service->requestReadPermission(permission);
    }
}

void CFacebookManager::requestNewPublishPermissions()
{
    if (beginPermissionRequest(PERM_PUBLISH_ACTIONS)) {
        m_service->requestPublishPermission(PERM_PUBLISH_ACTIONS);
    }
}

// Returns whether the caller may go on to use m_service. Without a service the refusal is
// announced here at once, so whoever waits for the answer still gets one.
bool CFacebookManager::beginPermissionRequest(std::string_view permission)
{
    CDebug::log(fmt::format("Requesting new permission '{}'...", permission));
    // Kept because a failure notice is handled with its error text alone; onPermissionsFailed()
    // takes the name for the event from here.
    m_askedPermission = permission;
    if (m_service == nullptr) {
        Services::explainMissing(Services::Feature::SOCIAL_NETWORK);
        announce(declinedEvent(permission));
    }
    return m_service != nullptr;
}

void CFacebookManager::onPermissionsUpdated(const std::vector<std::string>& permissions)
{
    CDebug::log(fmt::format("Perms updated:{}", fmt::join(permissions, ",")));
    const auto concerns = [&](std::string_view permission) {
        return std::ranges::find(permissions, permission) != permissions.end();
    };
    // An update says that a permission has changed, not that it was granted. announcePermission()
    // therefore asks the service for the present state, sends the matching event and returns it,
    // so friends are requested only after a grant.
    if (concerns(PERM_USER_FRIENDS) && announcePermission(PERM_USER_FRIENDS)) {
        requestFriends();
    }
    if (concerns(PERM_PUBLISH_ACTIONS)) {
        announcePermission(PERM_PUBLISH_ACTIONS);
    }
}

// A failure counts as a refusal, so that nobody goes on waiting for the answer.
void CFacebookManager::onPermissionsFailed(const std::string& error)
{
    CDebug::log("perms failed:" + error);
    if (!m_askedPermission.empty()) {
        // Emptying the name as it is read keeps a second failure notice from announcing the same
        // refusal again.
        announce(declinedEvent(std::exchange(m_askedPermission, "")));
    }
}

bool CFacebookManager::announcePermission(std::string_view permission) const
{
    const bool granted = checkPermission(permission);
    announce(granted ? grantedEvent(permission) : declinedEvent(permission));
    return granted;
}

void CFacebookManager::requestProfile()
{
    fetch("me/", {{"fields", "first_name,picture"}},
          "profile failed:", [](const Json& reply) { profile().updateDataPlayer(reply); });
}

void CFacebookManager::requestFriends()
{
    // The two requests are independent: if one fails, its line is logged and the other still fills
    // its part of the profile.
    fetch("me/invitable_friends", {{"limit", "150"}, {"fields", "first_name,picture"}},
          "The friends request failed:", [](const Json& reply) { profile().parseInvitableFriends(reply); });
    fetch(*FACEBOOK_APP_ID + "/scores", {{"fields", "score,user{picture,first_name}"}},
          "Error getting scores: ", [](const Json& reply) { profile().parsePosFriendsInMap(reply); });
}

void CFacebookManager::fetch(const std::string& path, const Json& parameters, std::string failureLine,
                             ReplyHandler take)
{
    // Checks m_connected when the reply arrives, not when the request is sent. That test also
    // comes before m_service is dereferenced. The profile is given what vetReply() returns, not
    // the raw reply.
    const auto handOver = [this, take = std::move(take)](const Json& reply) {
        // A reply that a log-out has overtaken would bring back what the log-out has cleared.
        if (m_connected) {
            take(vetReply(reply, *m_service));
        }
    };
    m_service->requestGraph(path, SocialNetwork::Method::GET, parameters,
                            onReply(std::move(failureLine), handOver));
}

SocialNetwork::Answered CFacebookManager::onReply(std::string failureLine, ReplyHandler take) const
{
    // The strings and the handler are moved into the callback because the reply can come after
    // this method has returned. The reply is read only for FINISHED; every other outcome, a
    // cancellation included, ends as a log line.
    return {this, [failureLine = std::move(failureLine),
                   take = std::move(take)](const SocialNetwork::Answer& answer) {
                if (answer.outcome == Outcome::FINISHED) {
                    take(*answer.reply);
                } else {
                    CDebug::log(failureLine + answer.error);
                }
            }};
}

void CFacebookManager::submitScoreFacebook(int score)
{
    CDebug::log("Submitting score...");
    // Asks only for a service, not for m_connected; a post that the service turns down ends in the
    // failure line.
    if (m_service != nullptr) {
        m_service->postHighScore(
            score, onReply("Score post failed: ", [](const Json&) { CDebug::log("Score submitted!"); }));
    }
}

void CFacebookManager::facebookOpenGraphDialog(std::string_view action, std::string_view type,
                                               bool explicitlyShared, const Json& properties)
{
    // Once m_connected has been found true, m_service can be used below without a null test.
    if (!CDeviceServices::getInstance().checkNetworkAvailable() || !m_connected) {
        return;
    }
    if (!m_service->isGraphDialogAvailable()) {
        CDebug::log("Graph Action Dialog not available - update Facebook app or use classic dialog!");
        return;
    }
    CDebug::log("Submitting graph action dialog..");
    Json body;
    // The properties are nested under the type's name: for the type "level" the body is {"level":
    // properties}, with "fb:explicitly_shared": 1 beside it when the share is explicit. The action
    // goes into the path, as in "me/" followed by its name.
    body[std::string(type)] = properties;
    if (explicitlyShared) {
        body["fb:explicitly_shared"] = 1;
    }
    const auto posted = [](const Json& reply) {
        CDebug::log("Successfully posted to feed: " + toJsonText(reply));
    };
    m_service->requestGraph("me/" + std::string(action), SocialNetwork::Method::POST, body,
                            onReply("An error occurred posting : ", posted));
}

void CFacebookManager::inviteFriendsFacebook(const TrackerName& tracker)
{
    SocialNetwork::Invitation invitation;
    invitation.message = translate("MOBILE_FB_POPUP_INVITE_TITLE");
    invitation.title = translate("MOBILE_FB_POPUP_INVITE_DESC");
    // The tracker is captured by copy, since the dialog can close long after the caller's argument
    // is gone.
    invite(invitation, [tracker](const Json& reply) {
        CDebug::log("Successfully invited friends dialog:" + toJsonText(reply));
        CWSTracker::getInstance().track(tracker, "SENT", "INVITE_FB");
    });
}

void CFacebookManager::sendInviteFB(const std::vector<std::string>& friendIds, std::string_view tracker,
                                    bool reward)
{
    SocialNetwork::Invitation invitation;
    invitation.message = translate("REQUEST_DIALOG_INVITE_MESSAGE");
    invitation.title = translate("REQUEST_DIALOG_INVITE_TITLE");
    invitation.recipients = recipientsOf(friendIds);
    // The name is copied out of its string_view for the time the dialog stays open. The count is
    // taken from friendIds, before recipientsOf() leaves any out.
    invite(invitation, [name = std::string(tracker), reward, proposed = friendIds.size()](const Json& reply) {
        announce(EventClient::CLOSE_REQUEST);
        CWSTracker::getInstance().track(name, "SENT", "INVITE_FB");
        // The bonus needs as many recipients in the reply as friends proposed: with 3 proposed and
        // 2 reached there is none. The test for more than 0 keeps an empty list, where 0 would
        // equal 0, from earning it.
        if (reward && proposed > 0 && listAt(reply, "to").size() == proposed) {
            grantInviteReward();
        }
    });
}

void CFacebookManager::invite(const SocialNetwork::Invitation& invitation, ReplyHandler onSent)
{
    CDebug::log("inviting friends...");
    // Without a connection onSent is never called, so neither tracking nor CLOSE_REQUEST follows;
    // the player gets the notice instead.
    if (!m_connected) {
        showNotice(Constants::STATE_NO_CONNECT_FB);
        return;
    }
    const auto closed = [onSent = std::move(onSent)](const SocialNetwork::Answer& answer) {
        if (answer.outcome == Outcome::FINISHED) {
            onSent(*answer.reply);
        } else if (answer.outcome == Outcome::CANCELLED) {
            CDebug::log("The Invite Dialog was canceled.");
        } else {
            CDebug::log("The Invite Dialog has failed:" + answer.error);
        }
    };
    m_service->showInvitation(invitation, {this, closed});
}

void CFacebookManager::showPageOrProfile()
{
    CDebug::log("Showing page...");
    if (m_service == nullptr) {
        // Here the flag takes the result of opening the link, so a page that could not be opened
        // earns no thanks.
        clickLike = Services::openPage(app().options().configured("facebookPageLink"));
        return;
    }
    // Set before the call, so it already holds when the player leaves for the page.
    clickLike = true;
    m_service->showPage(PAGE_LIKE);
    CDebug::log("Did show page.");
}

} // namespace plumwick
