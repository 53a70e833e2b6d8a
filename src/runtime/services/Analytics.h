#pragma once

#include <string_view>

namespace plumwick {

// The service that counts screen views and events.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view trackingId) = 0;
    // Throws std::runtime_error when the device does not allow it.
    virtual void enableAdIdCollection() = 0;
    virtual void trackView(std::string_view screen) = 0;
    virtual void trackEvent(std::string_view category, std::string_view action, std::string_view label) = 0;
};

} // namespace plumwick
