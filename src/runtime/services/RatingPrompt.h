#pragma once

#include "runtime/core/Callback.h"

#include <string>

namespace plumwick {

// The service that asks the player for a rating, at a launch of its own choosing, and remembers the answer.
class RatingPrompt {
public:
    enum class Notice { RATED, LATER, NEVER, NO_NETWORK, SHOWN };

    struct Configuration {
        std::string storeId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        // What must have passed before it asks, and before it asks again after "later".
        int launches = 0;
        int events = 0;
        int days = 0;
        int daysUntilReminder = 0;
    };

    virtual ~RatingPrompt() = default;

    virtual std::string version() const = 0;
    virtual void create(Configuration configuration, Callback<Notice> listener) = 0;
    virtual void useTestMode() = 0;
    virtual void reportLaunch() = 0;
    virtual bool didRateThisVersion() const = 0;
    virtual bool areConditionsMet() const = 0;
    virtual void showRatingsPage() = 0;
};

} // namespace plumwick
