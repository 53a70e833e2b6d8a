#pragma once

#include "runtime/core/Singles.h"
#include <string>
#include <string_view>

namespace plumwick {

// PENDING
// Reports marked moments of the player's life to the attribution service.
class CAttribution {
public:
    enum class Moment { NEW_USER, LEVEL_1, LEVEL_15, LEVEL_45, INTERSTITIAL };

    static CAttribution& getInstance() { return single<CAttribution>(); }

    // The configured event token.
    static std::string tokenOf(Moment /*moment*/) { return ""; }
    void TrackEvent(std::string_view /*eventToken*/) {}
};

} // namespace plumwick
