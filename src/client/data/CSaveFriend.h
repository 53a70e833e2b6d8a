#pragma once

#include "runtime/io/JsonFwd.h"

#include <map>
#include <string>
#include <vector>

namespace plumwick {

// One of the player's friends on the social network.
struct CSaveFriend {
    static CSaveFriend fromObject(const Json& saved, bool neighbour = false);
    static CSaveFriend fromFakeCharacter(const Json& saved);

    double id = -1;
    // The social network's id, to which invitations go.
    std::string uid;
    std::string fName;
    std::string lName;
    std::string name;
    // Picture addresses.
    std::string pictSquare;
    std::string pictLarge;
    // The story number last posted; -1 for a friend who does not play yet.
    int score = 0;
    int rank = -1;
    // The story number at which the friend stands on the map.
    int pos = -1;
    std::string currentChap = "chap1";
    bool neighbour = false;
};

using FriendList = std::vector<CSaveFriend>;
using FriendsByStory = std::map<int, FriendList>;

} // namespace plumwick
