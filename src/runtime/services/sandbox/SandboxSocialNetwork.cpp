/*
 * Plays a social network locally, answering from fixed persons, the saved state and the script.
 * The set of granted permissions is also the log-in state, and it is saved with the score whenever
 * either changes. Log-in and permission results reach the listener as notices, while graph
 * requests, score posts and invitations answer through their own `done`. Results come in a later
 * turn, so the lambdas hold copies of what they need. start() has to run first, as it loads the
 * state and the app id that the score path is made from.
 */
#include "runtime/services/sandbox/SandboxSocialNetwork.h"

#include "runtime/Application.h"
#include "runtime/core/Words.h"
#include "runtime/services/sandbox/SandboxPerson.h"
#include "runtime/services/sheet/Sheets.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace plumwick {

namespace {

using Kind = SocialNetwork::Notice::Kind;
using Answer = SocialNetwork::Answer;

constexpr std::string_view PUBLIC_PROFILE = "public_profile";
constexpr std::string_view USER_FRIENDS = "user_friends";
constexpr std::string_view PUBLISH_ACTIONS = "publish_actions";
// GRAPH and INVITATION each serve both as the name of the record and as the name the script
// decides by. INVITATION is also the key of its scripted reply.
constexpr std::string_view GRAPH = "graph";
constexpr std::string_view INVITATION = "invitation";

Answer failure(std::string error)
{
    return {.outcome = Answer::Outcome::FAILED, .error = std::move(error)};
}

// The script may have another reply for the request.
Answer success(std::string_view request, Json reply)
{
    const TextMap& scripted = SandboxScript::current().replies;
    const auto text = scripted.find(request);
    // A scripted text replaces the reply altogether. If it can't be parsed, the request fails,
    // although it would otherwise have succeeded.
    const auto value = text != scripted.end() ? parseJson(text->second) : std::optional(std::move(reply));
    if (!value) {
        return failure("malformed reply");
    }
    return {.outcome = Answer::Outcome::FINISHED, .reply = std::make_shared<Json>(*value)};
}

// The player, the invitable friends and the score entries all share this shape, with the picture's
// address nested under picture, data and url.
Json describe(const SandboxPerson& person)
{
    Json user = {{"id", person.id}, {"first_name", person.name}};
    user["picture"]["data"]["url"] = person.pictureAddress();
    return user;
}

Json invitableFriends()
{
    Json reply;
    for (const SandboxPerson& person : SANDBOX_FRIENDS) {
        reply["data"].push_back(describe(person));
    }
    return reply;
}

// No ids at all mean everybody.
std::vector<SandboxPerson> friendsAmong(std::string_view recipients)
{
    const auto ids = splitWords(recipients, ",");
    std::vector<SandboxPerson> found;
    // Filtering the friends, and not the ids, keeps the friends' own order, drops unknown ids and
    // gives a friend once even if the id is repeated.
    std::ranges::copy_if(SANDBOX_FRIENDS, std::back_inserter(found), [&ids](const SandboxPerson& person) {
        return ids.empty() || std::ranges::find(ids, person.id) != ids.end();
    });
    return found;
}

// The player's name takes the place of "%" in the message.
Sheet question(std::string_view title, std::string_view message, std::string_view accept)
{
    return {.icon = "social",
            .title = Sheets::text(title),
            .message = Sheets::text(message, SANDBOX_PLAYER.name),
            .portraits = {SANDBOX_PLAYER.picture()},
            .accept = Sheets::text(accept),
            .cancel = Sheets::text("CANCEL")};
}

} // namespace

void SandboxSocialNetwork::start(std::string_view appId, std::string_view /*urlSuffix*/)
{
    record("start", {{"appId", appId}});
    m_appId = appId;
    const Json state = readState();
    m_granted = namesIn(state, "granted");
    m_score = countIn(state, "score");
    // A log-in kept from an earlier run is announced just like a new one, but only after the
    // permissions and score have been restored.
    if (isLoggedIn()) {
        soon([this] { m_listener({.kind = Kind::LOGGED_IN}); });
    }
}

void SandboxSocialNetwork::logIn(std::string_view permissions)
{
    record("logIn", {{"permissions", permissions}});
    // The permissions are copied, since the view may no longer be valid when the player answers.
    const auto decided = [this, asked = std::string(permissions)](Decision decision) {
        if (decision == Sheet::Choice::ACCEPT) {
            // When the script doesn't allow "friends", the log-in still succeeds but grants the
            // public profile alone, so requests for friends are then refused.
            grant(works("friends") ? asked : PUBLIC_PROFILE);
            m_listener({.kind = Kind::LOGGED_IN});
        } else if (decision) {
            m_listener({.kind = Kind::LOGIN_CANCELLED});
        } else {
            m_listener({.kind = Kind::LOGIN_FAILED, .error = "no answer", .errorCategory = "server"});
        }
    };
    decideOnline("login", question("LOG_IN_TITLE", "LOG_IN", "CONTINUE"), decided);
}

void SandboxSocialNetwork::logOut()
{
    record("logOut");
    // Having no permissions is what being logged out means. The score stays, and is saved again
    // with the empty set.
    m_granted.clear();
    save();
    soon([this] { m_listener({.kind = Kind::LOGGED_OUT}); });
}

// Adds to what is already granted: "user_friends,publish_actions" adds two entries, and one
// already there is not doubled.
void SandboxSocialNetwork::grant(std::string_view permissions)
{
    for (const std::string_view permission : splitWords(permissions, ",")) {
        m_granted.emplace(permission);
    }
    save();
}

void SandboxSocialNetwork::requestReadPermission(std::string_view permission)
{
    record("requestReadPermission", {{"permission", permission}});
    requestPermission(permission, "READ_PERMISSION", Kind::READ_PERMISSIONS_UPDATED,
                      Kind::READ_PERMISSIONS_FAILED);
}

void SandboxSocialNetwork::requestPublishPermission(std::string_view permission)
{
    record("requestPublishPermission", {{"permission", permission}});
    requestPermission(permission, "PUBLISH_PERMISSION", Kind::PUBLISH_PERMISSIONS_UPDATED,
                      Kind::PUBLISH_PERMISSIONS_FAILED);
}

// Three endings are told apart: no answer or no log-in sends `failed`, while both consent and
// refusal send `updated` with the permission's name. After `updated`, isGranted() tells whether
// the player agreed.
void SandboxSocialNetwork::requestPermission(std::string_view permission, std::string_view message,
                                             Kind updated, Kind failed)
{
    const auto decided = [this, asked = std::string(permission), updated, failed](Decision decision) {
        // The log-in is checked again because the player may have been logged out while the sheet
        // was open. Granting then would fill m_granted and so log the player in.
        if (!decision || !isLoggedIn()) {
            m_listener({.kind = failed, .error = isLoggedIn() ? "no answer" : "not logged in"});
            return;
        }
        if (decision == Sheet::Choice::ACCEPT) {
            grant(asked);
        }
        m_listener({.kind = updated, .permissions = {asked}});
    };
    if (isLoggedIn()) {
        decideOnline("permissions", question("PERMISSION_TITLE", message, "ALLOW"), decided);
    } else {
        // Without a log-in no sheet is shown, and the failure still arrives in a later turn.
        soon([decided] { decided(std::nullopt); });
    }
}

void SandboxSocialNetwork::requestGraph(std::string_view path, Method method, const Json& parameters,
                                        Answered done)
{
    record(GRAPH,
           {{"path", path}, {"method", method == Method::GET ? "GET" : "POST"}, {"parameters", parameters}});
    // The answer is worked out now and only its delivery waits, so a log-out in between doesn't
    // change it. The parameters are recorded but have no influence on the reply.
    soon([done = std::move(done), reply = answer(path, method)] { done(reply); });
}

void SandboxSocialNetwork::postHighScore(int score, Answered done)
{
    record("postHighScore", {{"score", score}});
    const Answer reply = answer("me/scores", Method::POST);
    // A refused or failed post leaves the stored score as it was.
    if (reply.outcome == Answer::Outcome::FINISHED) {
        m_score = score;
        save();
    }
    soon([done = std::move(done), reply] { done(reply); });
}

// The order of the checks decides which error is given. Connection, script and log-in come first;
// then a POST to whatever path needs only publish_actions. For a GET, "me/" is open to everyone
// logged in, and the rest needs user_friends, so without that permission even an unknown path
// fails with "not permitted".
Answer SandboxSocialNetwork::answer(std::string_view path, Method method) const
{
    if (!isOnline() || !works(GRAPH) || !isLoggedIn()) {
        return failure("no answer");
    }
    if (method == Method::POST) {
        return isGranted(PUBLISH_ACTIONS) ? success(path, {{"success", true}}) : failure("not permitted");
    }
    if (path == "me/") {
        return success(path, describe(SANDBOX_PLAYER));
    }
    if (!isGranted(USER_FRIENDS)) {
        return failure("not permitted");
    }
    if (path == "me/invitable_friends") {
        return success(path, invitableFriends());
    }
    // With the app id "123" the table is found at "123/scores".
    return path == m_appId + "/scores" ? success(path, scores()) : failure("unknown path");
}

// Persons without a positive score are left out. The entries are not sorted by score: the friends
// come in their fixed order and the player last.
Json SandboxSocialNetwork::scores() const
{
    Json reply;
    for (const SandboxPerson& person : SANDBOX_FRIENDS) {
        if (person.score > 0) {
            reply["data"].push_back({{"score", person.score}, {"user", describe(person)}});
        }
    }
    if (m_score > 0) {
        reply["data"].push_back({{"score", m_score}, {"user", describe(SANDBOX_PLAYER)}});
    }
    return reply;
}

bool SandboxSocialNetwork::isGraphDialogAvailable() const
{
    return !isAbsent(GRAPH);
}

// True for the friends' pictures as well as the player's, by comparing whole addresses.
bool SandboxSocialNetwork::isOwnPicture(std::string_view address) const
{
    const auto showsThem = [address](const SandboxPerson& person) {
        return person.pictureAddress() == address;
    };
    return showsThem(SANDBOX_PLAYER) || std::ranges::any_of(SANDBOX_FRIENDS, showsThem);
}

void SandboxSocialNetwork::showInvitation(const Invitation& invitation, Answered done)
{
    record(INVITATION, {{"message", invitation.message},
                        {"title", invitation.title},
                        {"recipients", invitation.recipients}});
    Sheet sheet{.icon = "friends",
                .title = invitation.title,
                .accept = Sheets::text("SEND"),
                .cancel = Sheets::text("CANCEL")};
    // Starting from an explicit array makes "to" an empty list, not null, when no recipient
    // matches.
    Json reply = {{"to", Json::array()}};
    std::vector<std::string_view> names;
    // One loop fills the portraits, the names and the reply, so the ids reported as invited are
    // those of the persons shown.
    for (const SandboxPerson& person : friendsAmong(invitation.recipients)) {
        sheet.portraits.push_back(person.picture());
        names.push_back(person.name);
        reply["to"].push_back(person.id);
    }
    sheet.message = invitation.message + "\n\n" + Sheets::text("TO", fmt::to_string(fmt::join(names, ", ")));

    decideOnline(INVITATION, std::move(sheet), [done = std::move(done), reply](Decision decision) {
        if (decision == Sheet::Choice::ACCEPT) {
            // The script's reply is looked up when the player accepts, so one set while the sheet
            // is open still counts.
            done(success(INVITATION, reply));
        } else {
            done(decision ? Answer{.outcome = Answer::Outcome::CANCELLED} : failure("no answer"));
        }
    });
}

void SandboxSocialNetwork::showPage(std::string_view id)
{
    record("showPage", {{"id", id}});
    Sheet page{.icon = "heart",
               .title = Sheets::text("PAGE_TITLE"),
               .artwork = "SHEET_PAGE",
               .message = Sheets::text("PAGE"),
               .accept = Sheets::text("LIKE")};
    // To the game it is as if the player had been away in another application.
    decide("page", std::move(page), [](Decision) {
        // The decision itself is ignored. A game that is already inactive is left so, since the
        // second call would otherwise wake it.
        if (app().isActive()) {
            app().setActive(false);
            app().setActive(true);
        }
    });
}

void SandboxSocialNetwork::save() const
{
    // The keys must match those that start() reads.
    writeState({{"granted", m_granted}, {"score", m_score}});
}

} // namespace plumwick
