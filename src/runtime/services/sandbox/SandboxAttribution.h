/*
 * Writes attribution calls down as named entries and keeps no state of its own between them.
 */
#pragma once

#include "runtime/io/Json.h"
#include "runtime/services/Attribution.h"
#include "runtime/services/sandbox/SandboxService.h"

namespace plumwick {

// Attribution events that go no further than the outbox.
class SandboxAttribution : public Attribution, public SandboxService {
public:
    static constexpr std::string_view NAME = "attribution";

    SandboxAttribution() : SandboxService(NAME) {}

    void start(const Configuration& configuration) override
    {
        // Any mode other than SANDBOX is recorded as production.
        record("start", {{"appToken", configuration.appToken},
                         {"mode", configuration.mode == Mode::SANDBOX ? "sandbox" : "production"},
                         {"verbose", configuration.verbose}});
    }

    // Only recorded: isEnabled and trackEvent do the same after it as before.
    void setOffline(bool offline) override { record("setOffline", {{"offline", offline}}); }
    // Follows the script alone, whether or not start has been called.
    bool isEnabled() const override { return works(NAME); }
    void trackEvent(std::string_view token) override { record("event", {{"token", token}}); }
};

} // namespace plumwick
