#pragma once

#include "client/data/CSaveFriend.h"
#include "client/display/FriendPicture.h"
#include "runtime/display/Container.h"

namespace plumwick {

// One row of the friend picker: a picture, a first name and a tick. A tap turns the tick on or off and sends
// `EventClient::ON_CLICK_CHECK`.
class CFriendItem : public Container {
public:
    // The row starts ticked.
    void init(const CSaveFriend& person);
    void dispose();

    const CSaveFriend& getFriend() const { return m_friend; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    void disable(bool disabled);

private:
    void onTap();

    CSaveFriend m_friend;
    Ref<Clip> m_mc;
    FriendPicture m_friendPicture;
    bool m_selected = true;
};

} // namespace plumwick
