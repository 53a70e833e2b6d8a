/*
 * Writes analytics calls down as named entries with their arguments. The one call that can end
 * differently is enabling ad ids, which the script can make fail.
 */
#pragma once

#include "runtime/io/Json.h"
#include "runtime/services/Analytics.h"
#include "runtime/services/sandbox/SandboxService.h"

#include <stdexcept>

namespace plumwick {

// Analytics that go no further than the outbox.
class SandboxAnalytics : public Analytics, public SandboxService {
public:
    static constexpr std::string_view NAME = "analytics";

    SandboxAnalytics() : SandboxService(NAME) {}

    void start(std::string_view trackingId) override { record("start", {{"trackingId", trackingId}}); }

    void enableAdIdCollection() override
    {
        record("enableAdIdCollection");
        // The method returns nothing, so a refusal reaches the caller as an exception that it has
        // to catch. The entry has been recorded by then.
        if (!works(NAME)) {
            throw std::runtime_error("the device limits ad tracking");
        }
    }

    void trackView(std::string_view screen) override { record("view", {{"screen", screen}}); }

    void trackEvent(std::string_view category, std::string_view action, std::string_view label) override
    {
        record("event", {{"category", category}, {"action", action}, {"label", label}});
    }
};

} // namespace plumwick
