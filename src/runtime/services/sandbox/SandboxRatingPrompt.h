#pragma once

#include "runtime/services/RatingPrompt.h"
#include "runtime/services/sandbox/SandboxService.h"

#include <cstdint>

namespace plumwick {

// Asks for a rating on a sheet once the launches and days have passed, again some days after "later", and no
// more after "never" or a rating of this version. In test mode only the launches count. The game reports no
// events, so a prompt that waits for some never shows.
class SandboxRatingPrompt : public RatingPrompt, public SandboxService {
public:
    static constexpr std::string_view NAME = "rating";

    SandboxRatingPrompt() : SandboxService(NAME) {}

    std::string version() const override { return std::string(VERSION); }
    void create(Configuration configuration, Callback<Notice> listener) override;
    void useTestMode() override;
    void reportLaunch() override;
    bool didRateThisVersion() const override;
    bool areConditionsMet() const override;
    void showRatingsPage() override;

private:
    void ask();
    void onAnswer(Sheet::Choice choice);
    void postpone(int days);
    void save() const;

    Configuration m_configuration;
    Callback<Notice> m_listener;
    bool m_testMode = false;
    std::int64_t m_launches = 0;
    // In milliseconds since 1970.
    std::int64_t m_notBefore = 0;
    std::string m_ratedVersion;
    bool m_declined = false;
};

} // namespace plumwick
