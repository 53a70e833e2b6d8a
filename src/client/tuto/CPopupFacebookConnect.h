#pragma once

#include "client/tuto/CTutoView.h"

namespace plumwick {

// Asks the player to log in to the social network, and shows the reward for the first time.
class CPopupFacebookConnect : public CTutoView {
public:
    void init();

private:
    void showReward();
    void onConnect();
    void onLoggedIn();
};

} // namespace plumwick
