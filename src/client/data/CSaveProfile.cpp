/*
 * Moves the player's profile between the save, the social network's replies and the screens. A
 * profile read from the save has the default name until updateDataPlayer brings the network's
 * name, id and pictures. Methods that announce a change do so last, so listeners find the new data
 * in place. Friends' map positions are kept in CMyData, while the other friend lists are held
 * here.
 */
#include "client/data/CSaveProfile.h"

#include "client/data/CMyData.h"
#include "client/event/EventClient.h"
#include "client/services/VetReply.h"
#include "framework/display/CImageFromUrl.h"
#include "framework/events/CEventManager.h"
#include "framework/text/Translate.h"
#include "framework/tools/CRandomVector.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/io/Json.h"
#include "runtime/services/Services.h"
#include "runtime/services/SocialNetwork.h"
#include "shareddata/values/JsonValues.h"

#include <algorithm>

namespace plumwick {

namespace {

constexpr std::string_view DEFAULT_NAME_KEY = "COMMON_NAME_PLAYER";

// Reads a person in the form that all of the social network's replies share.
CSaveFriend personFrom(const Json& user)
{
    const Json& id = memberAt(user, "id");

    CSaveFriend person;
    // The id may arrive as a text or as a number. Any other kind gives an empty uid.
    person.uid = id.is_string() || id.is_number() ? plainText(id) : "";
    person.fName = textAt(user, "first_name").value_or("");
    person.pictSquare = textAt(objectAt(objectAt(user, "picture"), "data"), "url").value_or("");
    // The single address at picture.data.url serves for both sizes.
    person.pictLarge = person.pictSquare;
    return person;
}

Ref<CImageFromUrl> loadAvatar(const std::string& url)
{
    return CImageFromUrl::fromFile(url, CResourceManager::CURRENT_DOMAIN, false);
}

// Anyone may edit the save, so its picture addresses are held to what a reply of the network may give.
std::string savedPicture(const Json& saved, std::string_view key)
{
    std::string address = textAt(saved, key).value_or("");
    return isAllowedPicture(address, Services::current().socialNetwork.get()) ? address : "";
}

void announce(std::string_view event)
{
    CEventManager::getInstance().dispatch(event);
}

} // namespace

CSaveProfile CSaveProfile::fromObject(const Json& saved)
{
    CSaveProfile profile;
    // The saved "firstname" is not read back, so this name stands until updateDataPlayer runs.
    profile.firstname = translate(DEFAULT_NAME_KEY);
    profile.locale = textAt(saved, "locale").value_or("");
    profile.country = textAt(saved, "country").value_or("");
    profile.picture = savedPicture(saved, "picture");
    profile.pictureLarge = savedPicture(saved, "pic_large");
    // Only a JSON true counts; the text "true" gives false.
    profile.facebookConnect = memberAt(saved, "facebookConnect") == true;
    profile.dateSessionPerso = static_cast<double>(app().now());
    // Copying the first value, not reading the clock again, makes both dates start out equal.
    profile.dateSessionServeur = profile.dateSessionPerso;
    return profile;
}

Json CSaveProfile::getObject() const
{
    Json saved;
    saved["firstname"] = firstname;
    saved["picture"] = picture;
    saved["pic_square"] = picture;
    saved["pic_large"] = pictureLarge;
    saved["locale"] = locale;
    saved["country"] = country;
    // The key is written only for a connected player, and a save without it reads back as false.
    if (facebookConnect) {
        saved["facebookConnect"] = true;
    }
    return saved;
}

void CSaveProfile::updateDataPlayer(const Json& me)
{
    const CSaveFriend player = personFrom(me);
    firstname = player.fName.empty() ? translate(DEFAULT_NAME_KEY) : player.fName;
    fId = player.uid;
    picture = player.pictSquare;
    pictureLarge = player.pictLarge;
    // Has to follow the two picture assignments, since the images are loaded from those addresses.
    loadedImgPlayer();
    announce(EventClient::UPDATE_PROFILE_PLAYER_READY);
}

void CSaveProfile::loadedImgPlayer()
{
    imgPlayer = loadAvatar(picture);
    imgPlayerLarge = loadAvatar(pictureLarge);
    imgPlayerLargeTransition = loadAvatar(pictureLarge);
}

void CSaveProfile::parsePosFriendsInMap(const Json& scores) const
{
    FriendsByStory& positions = CMyData::getInstance().posFriendsInMap;
    // Each reply replaces the earlier positions, so friends who are no longer listed disappear
    // from the map.
    positions.clear();
    for (const Json& entry : listAt(scores, "data")) {
        const Json& user = memberAt(entry, "user");
        CSaveFriend person = personFrom(user);
        // Leaves out entries without a user, and the player's own score. The second test needs the
        // fId that updateDataPlayer sets; before that, the player would be placed among the
        // friends.
        if (user.is_object() && person.uid != fId) {
            person.score = intAt(entry, "score").value_or(0);
            person.pos = person.score;
            // Friends can share a story number, so each key holds a list: two friends with score
            // 12 both stand under 12.
            positions[person.pos].push_back(person);
        }
    }
    announce(EventClient::LIST_POS_FRIEND_READY);
}

void CSaveProfile::parseInvitableFriends(const Json& list)
{
    // Replaces any earlier list with an empty one. Even a reply without friends leaves the
    // optional set, which getRandFriends tells apart from no reply yet.
    FriendList& invitable = friendsNotPlayers.emplace();
    for (const Json& entry : listAt(list, "data")) {
        CSaveFriend person = personFrom(entry);
        if (!person.fName.empty()) {
            person.score = -1;
            invitable.push_back(person);
        }
    }
    announce(EventClient::LIST_FRIEND_INVITABLE_READY);
}

void CSaveProfile::removeDataFacebook()
{
    firstname = translate(DEFAULT_NAME_KEY);
    picture.clear();
    pictureLarge.clear();
    imgPlayer.reset();
    imgPlayerLarge.reset();
    imgPlayerLargeTransition.reset();
    friends.clear();
    // Resetting, where emptying would leave a list, makes getRandFriends answer "not loaded"
    // again.
    friendsNotPlayers.reset();
    CMyData::getInstance().posFriendsInMap.clear();
    announce(EventClient::FACEBOOK_LOG_OUT);
}

// Nothing means that the list has not arrived; an empty list means that there is nobody to draw or
// that count is not above 0.
std::optional<FriendList> CSaveProfile::getRandFriends(int count) const
{
    if (!friendsNotPlayers) {
        return std::nullopt;
    }
    const int available = static_cast<int>(friendsNotPlayers->size());
    CRandomVector indices(available);
    FriendList drawn;
    // The smaller number ends the loop: asking for 5 out of 3 friends draws 3.
    while (std::ssize(drawn) < std::min(count, available)) {
        drawn.push_back(friendsNotPlayers->at(static_cast<std::size_t>(indices.rand())));
    }
    // Lower-casing puts "anna" before "Ben", and the stable sort keeps equal names in the order
    // drawn.
    std::ranges::stable_sort(drawn, {}, [](const CSaveFriend& person) { return lowerCased(person.fName); });
    return drawn;
}

const CSaveFriend* CSaveProfile::getFriendWithId(double friendId) const
{
    // The first match wins, and friends without a saved id all share -1. The pointer leads into
    // the list, so it must not be kept across a change to friends.
    const auto found = std::ranges::find(friends, friendId, &CSaveFriend::id);
    return found != friends.end() ? &*found : nullptr;
}

const CSaveFriend* CSaveProfile::getFriendWithFacebookId(std::string_view uid) const
{
    const auto found = std::ranges::find(friends, uid, &CSaveFriend::uid);
    return found != friends.end() ? &*found : nullptr;
}

} // namespace plumwick
