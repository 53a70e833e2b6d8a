#pragma once

#include "runtime/core/Callback.h"

#include <array>
#include <string>

namespace plumwick {

// The service that shows full-screen advertisements.
class Advertisements {
public:
    using AdUnits = std::array<std::string, 2>;

    struct Notice {
        enum class Kind { FAILED, RECEIVED, PRESENTED, DISMISSED, LEFT_APPLICATION };

        Kind kind = Kind::FAILED;
        // The reason of a failure, or the size of the advert received.
        std::string detail;
    };

    virtual ~Advertisements() = default;

    virtual std::string version() const = 0;
    virtual void configure(const AdUnits& units, Callback<const Notice&> listener) = 0;
    // From now on this device is served test adverts only.
    virtual void markAsTestDevice() = 0;
    // Loads an advert, which shows itself. False when the request is refused; one that is taken always ends
    // in FAILED or DISMISSED.
    virtual bool loadInterstitial(const AdUnits& units) = 0;
};

} // namespace plumwick
