#pragma once

#include "runtime/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// The operating system's leaderboards and achievements.
class GameServices {
public:
    enum class TimeScope { TODAY, ALL_TIME };

    struct Achievement {
        std::string id;
        std::string title;
        std::string description;
        bool unlocked = false;
    };

    struct Player {
        std::string id;
        std::string name;
        bool underage = false;
    };

    struct Notice {
        enum class Kind {
            SIGN_IN,
            SIGN_OUT,
            SCORE_SUBMISSION,
            UNLOCK,
            VIEW_OPENED,
            VIEW_CLOSED,
            ACHIEVEMENTS_LOAD,
            LEADERBOARDS_LOAD,
            SCORES_LOAD,
        };

        // Such as "sign_in_failed".
        std::string type() const;

        Kind kind = Kind::SIGN_IN;
        bool failed = false;
        std::string reason;
        int errorCode = 0;
        // The leaderboard or the achievement concerned.
        std::string id;
        int score = 0;
        // What a load has brought.
        std::vector<Achievement> achievements;
        std::vector<std::string> leaderboardNames;
        std::vector<int> scores;
    };

    virtual ~GameServices() = default;

    virtual std::string version() const = 0;
    // The catalogue is for a service that has no description of the game's achievements of its own.
    virtual void start(std::vector<Achievement> catalogue, Callback<const Notice&> listener) = 0;
    // False on a system too old to have it.
    virtual bool isAvailable() const = 0;

    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    virtual Player player() const = 0;

    virtual void submitScore(std::string_view leaderboard, int score) = 0;
    virtual void unlock(std::string_view achievement) = 0;
    virtual void loadAchievements() = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void showLeaderboard(std::string_view leaderboard, TimeScope scope) = 0;
};

} // namespace plumwick
