#pragma once

#include "client/display/socialCenter/CTabView.h"

namespace plumwick {

// The friend picker for invitations: a random choice of the friends who do not play yet. It asks for the
// permission to see them if need be, and sends `EventClient::ON_CLICK_INVITE` when the player confirms.
class CInviteView : public CTabView {
public:
    void init(Clip& view) override;
    // The permission button's action.
    void askPerm();

    // To be set before `init`. Without it the panel lists nobody, and shows its confirm button alone.
    bool isPopup = false;

protected:
    void onConfirm() override;

private:
    void showPermissionButton(bool shown);
    void onPermissionGranted();
    void listFriends();
    void drawFriends();
    void showNobody();
};

} // namespace plumwick
