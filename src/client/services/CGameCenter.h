#pragma once

#include "client/services/GameServicesWrapper.h"

#include <string_view>

namespace plumwick {

// The leaderboard and achievements on iOS.
class CGameCenter : public GameServicesWrapper {
public:
    static constexpr std::string_view LEADERBOARD_ID = "leaderboardLevel01";

    CGameCenter() : GameServicesWrapper("not logged in!") {}
    static CGameCenter& getInstance();

    // Starts the service and authenticates the player.
    void init();
    void authenticateUser();

    void reportScore(int score);
    // As complete.
    void reportAchievement(std::string_view idGameCenter);
    void showLeaderboard();

    // The authentications of this run that succeeded, and those that failed.
    int inCount = 0;
    int outCount = 0;

private:
    void onNotice(const GameServices::Notice& notice) override;
    void onSuccess(const GameServices::Notice& notice);
    void onFailure(const GameServices::Notice& notice);
    void onAuthenticated();
};

} // namespace plumwick
