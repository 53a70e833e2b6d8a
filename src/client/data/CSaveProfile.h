#pragma once

#include "client/data/CSaveFriend.h"
#include "runtime/core/Owned.h"
#include "shareddata/IdMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

class CImageFromUrl;

// The player's name, pictures and friends. The social network's replies come in here, and each is announced
// on the event bus.
class CSaveProfile {
public:
    static CSaveProfile fromObject(const Json& saved);
    Json getObject() const;

    // Announces UPDATE_PROFILE_PLAYER_READY.
    void updateDataPlayer(const Json& me);
    // Starts loading the three avatars.
    void loadedImgPlayer();
    // Announces LIST_POS_FRIEND_READY.
    void parsePosFriendsInMap(const Json& scores) const;
    // Announces LIST_FRIEND_INVITABLE_READY.
    void parseInvitableFriends(const Json& list);
    // Forgets what the social network gave, and announces FACEBOOK_LOG_OUT.
    void removeDataFacebook();

    // Invitable friends drawn at random, sorted by first name. Nothing before their list has come.
    std::optional<FriendList> getRandFriends(int count = 50) const;
    const CSaveFriend* getFriendWithId(double friendId) const;
    const CSaveFriend* getFriendWithFacebookId(std::string_view uid) const;

    int id = 0;
    // The dictionary's name for a player, until the social network gives the real one.
    std::string firstname;
    std::string name;
    std::string locale;
    std::string country;
    // The addresses are "" and the avatars null while the player is not connected.
    std::string picture;
    Ref<CImageFromUrl> imgPlayer;
    std::string pictureLarge;
    Ref<CImageFromUrl> imgPlayerLarge;
    Ref<CImageFromUrl> imgPlayerLargeTransition;
    // The player's id on the social network.
    std::string fId;
    IdMap<bool> permissions;
    FriendList friends;
    // The reference date of the tasks' clock, and the device's clock at that moment, in milliseconds.
    double dateSessionServeur = 0;
    double dateSessionPerso = 0;
    // Whether the reward for the first connection has been granted.
    bool facebookConnect = false;
    // The invitable friends; nothing before their list has come.
    std::optional<FriendList> friendsNotPlayers;
};

} // namespace plumwick
