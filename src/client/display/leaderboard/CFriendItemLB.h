#pragma once

#include "client/data/CSaveFriend.h"
#include "client/display/FriendPicture.h"
#include "runtime/display/Container.h"

namespace plumwick {

// One friend of the strip: picture, first name and a button that works once. The button sends
// `ON_CLICK_INVITE` or `ON_CLICK_GIFT` with the `CSaveFriend`.
class CFriendItemLB : public Container {
public:
    // `Constants::REQUEST_INVITE` gives the row its invite button, and any other type its gift button.
    void init(const CSaveFriend& person, std::string_view type);
    void dispose();

private:
    void addRequestButton(std::string_view path, std::string_view event, bool offered);

    CSaveFriend m_friend;
    Ref<Clip> m_mc;
    FriendPicture m_friendPicture;
};

} // namespace plumwick
