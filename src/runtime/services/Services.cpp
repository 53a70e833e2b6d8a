/*
 * Chooses which implementation stands behind each service, and tells the player when a feature is
 * missing or a save has failed. The choice is made once, in the constructor, from the
 * application's options and, for the sandbox, its script. A service can be left without an
 * implementation, so its users must check for one first. The explanations are all shown as sheets
 * with a single accept label.
 */
#include "runtime/services/Services.h"

#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/services/desktop/DesktopComposers.h"
#include "runtime/services/desktop/LocalGameServices.h"
#include "runtime/services/sandbox/SandboxAdvertisements.h"
#include "runtime/services/sandbox/SandboxAnalytics.h"
#include "runtime/services/sandbox/SandboxAttribution.h"
#include "runtime/services/sandbox/SandboxComposers.h"
#include "runtime/services/sandbox/SandboxDevice.h"
#include "runtime/services/sandbox/SandboxGameServices.h"
#include "runtime/services/sandbox/SandboxRatingPrompt.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "runtime/services/sandbox/SandboxSocialNetwork.h"
#include "runtime/services/sheet/Sheets.h"

#include <array>

namespace plumwick {

namespace {

// Makes a sandbox service unless the script declares it absent, in which case the pointer is null.
// The type must have a NAME that the script knows it by, and a default constructor.
template <class StandIn>
std::unique_ptr<StandIn> unlessAbsent()
{
    const bool absent = SandboxScript::current().of(StandIn::NAME) == SandboxScript::Behaviour::ABSENT;
    return absent ? nullptr : std::make_unique<StandIn>();
}

} // namespace

Services::Services()
{
    // The desktop has only these two services; returning here leaves the others unset.
    if (app().options().services == Options::ServiceSet::DESKTOP) {
        composers = std::make_unique<DesktopComposers>();
        gameServices = std::make_unique<LocalGameServices>();
        return;
    }
    advertisements = unlessAbsent<SandboxAdvertisements>();
    analytics = unlessAbsent<SandboxAnalytics>();
    attribution = unlessAbsent<SandboxAttribution>();
    composers = unlessAbsent<SandboxComposers>();
    device = unlessAbsent<SandboxDevice>();
    gameServices = unlessAbsent<SandboxGameServices>();
    ratingPrompt = unlessAbsent<SandboxRatingPrompt>();
    socialNetwork = unlessAbsent<SandboxSocialNetwork>();
}

Services& Services::current()
{
    return single<Services>();
}

void Services::explainMissing(Feature feature)
{
    struct Explanation {
        const char* icon;
        const char* text;
    };
    // In the order of the features.
    static constexpr auto EXPLANATIONS = std::to_array<Explanation>({
        {"social", "NO_SOCIAL_NETWORK"},
        {"friends", "NO_SHARING"},
        {"mail", "NO_MAIL"},
        {"text_message", "NO_TEXT_MESSAGES"},
        {"trophy", "NO_LEADERBOARD"},
        {"star", "NO_RATING"},
        {"globe", "NO_WEB_PAGE"},
    });
    // The feature's value is the row number, so a new feature needs a row at the same position.
    // One past the end throws std::out_of_range.
    const Explanation& explanation = EXPLANATIONS.at(static_cast<std::size_t>(feature));
    Sheets::current().show({.icon = explanation.icon,
                            .title = Sheets::text("NOT_AVAILABLE"),
                            .message = Sheets::text(explanation.text),
                            .accept = Sheets::text("OK")});
}

void Services::explainUnsaved(std::error_code reason)
{
    // The general text stands for any reason not singled out below. Comparing with std::errc
    // matches by meaning, so a system's own code for a full disk also selects "SAVE_FAILED_FULL",
    // and a read-only disk selects "SAVE_FAILED_DENIED".
    const char* text = "SAVE_FAILED";
    if (reason == std::errc::no_space_on_device || reason == std::errc::file_too_large) {
        text = "SAVE_FAILED_FULL";
    } else if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
               reason == std::errc::read_only_file_system) {
        text = "SAVE_FAILED_DENIED";
    }
    Sheets::current().show({.icon = "locked",
                            .title = Sheets::text("SAVE_FAILED_TITLE"),
                            .message = Sheets::text(text),
                            .accept = Sheets::text("OK")});
}

// The player has already been told when this returns false, so a caller need not explain the
// failure again.
bool Services::openPage(const std::string& url)
{
    const bool opened = app().openUrl(url);
    if (!opened) {
        explainMissing(Feature::WEB_PAGE);
    }
    return opened;
}

} // namespace plumwick
