#pragma once

#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <vector>

namespace plumwick {

class CFriendItemLB;
class Clip;

// Drives the friend strip's clip. It asks for what is still missing, first the connection and then the
// permission to read the friends, and then lists some of them in a row that two arrows slide.
class CLeaderboardView : public EventDispatcher {
public:
    static constexpr int MAX_FRIENDS = 9;
    static constexpr int FRIENDS_BY_PAGE = 3;
    static constexpr int OFFSET_X = 180;

    void init(Clip& strip);
    // Answers that arrive later do nothing.
    void dispose();

    // The permission button's action.
    void askPerm();

private:
    void chooseState();
    void showConnect();
    void connect();
    void onLoggedIn();
    void showPermission();
    void onPermissionGranted();

    void listFriends();
    void drawFriends();
    void slide(int friends);
    void updateArrows();
    static void invite(const Event& event);

    void showChild(std::string_view path, bool visible) const;
    void showLoader(bool visible) const;

    Ref<Clip> m_mc;
    std::vector<Ref<CFriendItemLB>> m_friendsItemArray;
    int m_firstShown = 0;
};

} // namespace plumwick
