#pragma once

#include "runtime/core/Singles.h"
#include <string_view>

namespace plumwick {

// PENDING
// The leaderboard and achievements on Android.
class CGooglePlay {
public:
    static CGooglePlay& getInstance() { return single<CGooglePlay>(); }

    void submitScore(int /*score*/) {}
    void unlockAchievement(std::string_view /*id*/) {}
};

} // namespace plumwick
