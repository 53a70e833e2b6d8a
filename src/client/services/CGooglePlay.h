#pragma once

#include "client/services/GameServicesWrapper.h"

#include <string>
#include <string_view>

namespace plumwick {

// The leaderboard and achievements on Android.
class CGooglePlay : public GameServicesWrapper {
public:
    CGooglePlay();
    static CGooglePlay& getInstance();

    // Starts the service and signs in.
    void init();
    void signIn();

    void submitScore(int score);
    void unlockAchievement(std::string_view idGooglePlay);
    void showAllLeaderboards();
    void loadAchievements();

    const std::string TEST_LEADERBOARD_ID;

private:
    void onNotice(const GameServices::Notice& notice) override;
    void onSignedIn();
};

} // namespace plumwick
