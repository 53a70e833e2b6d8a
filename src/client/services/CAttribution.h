#pragma once

#include "runtime/services/Attribution.h"

#include <string>
#include <string_view>

namespace plumwick {

// Reports marked moments of the player's life to the attribution service.
class CAttribution {
public:
    enum class Moment { NEW_USER, LEVEL_1, LEVEL_15, LEVEL_45, INTERSTITIAL };

    CAttribution();
    static CAttribution& getInstance();

    // The configured event token.
    static std::string tokenOf(Moment moment);

    // A service started without a network stays offline for the run.
    void init();
    void TrackEvent(std::string_view eventToken);
    bool IsEnabled() const;

private:
    Attribution* m_service = nullptr;
    Attribution::Mode m_env = Attribution::Mode::PRODUCTION;
};

} // namespace plumwick
