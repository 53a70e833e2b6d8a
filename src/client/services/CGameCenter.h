#pragma once

#include "runtime/core/Singles.h"
#include <string_view>

namespace plumwick {

// PENDING
// The leaderboard and achievements on iOS.
class CGameCenter {
public:
    static CGameCenter& getInstance() { return single<CGameCenter>(); }

    void reportScore(int /*score*/) {}
    void reportAchievement(std::string_view /*id*/) {}
};

} // namespace plumwick
