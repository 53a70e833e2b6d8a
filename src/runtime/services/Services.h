#pragma once

#include "runtime/services/Advertisements.h"
#include "runtime/services/Analytics.h"
#include "runtime/services/Attribution.h"
#include "runtime/services/Composers.h"
#include "runtime/services/Device.h"
#include "runtime/services/GameServices.h"
#include "runtime/services/RatingPrompt.h"
#include "runtime/services/SocialNetwork.h"

#include <memory>
#include <string>
#include <system_error>

namespace plumwick {

// The outside services of this run: the desktop set or the sandbox, as the options say (docs/services.md).
// A service that the platform does not have is null. No service answers during the call that asks it.
class Services {
public:
    // What a player can ask for in vain.
    enum class Feature { SOCIAL_NETWORK, SHARING, MAIL, TEXT_MESSAGES, LEADERBOARD, RATING, WEB_PAGE };

    Services();
    static Services& current();

    // Tells the player on a sheet that this device cannot do what a button promised.
    static void explainMissing(Feature feature);
    // Tells the player on a sheet that their progress cannot be saved, and why: the system's reason for a
    // failed write, or an empty code.
    static void explainUnsaved(std::error_code reason);
    // Opens a page that the player asked for, or explains why not, as for an address that is not configured.
    static bool openPage(const std::string& url);

    std::unique_ptr<Advertisements> advertisements;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Composers> composers;
    std::unique_ptr<Device> device;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<RatingPrompt> ratingPrompt;
    std::unique_ptr<SocialNetwork> socialNetwork;
};

} // namespace plumwick
