#pragma once

#include "runtime/core/ClassWide.h"
#include "runtime/core/Singles.h"
#include <string>
#include <string_view>

namespace plumwick {

// PENDING
// The connection to the social network.
class CFacebookManager {
public:
    static inline ClassWide<std::string> FACEBOOK_APP_ID;

    static CFacebookManager& getInstance() { return single<CFacebookManager>(); }

    bool connected() const { return false; }
    bool checkPermission(std::string_view /*permission*/) const { return false; }
    void submitScoreFacebook(int /*score*/) {}
};

} // namespace plumwick
