/*
 * Sets up the rating prompt and records how the player answers it. init hands the service its
 * texts and conditions together with onNotice, then reports the launch; the service later calls
 * onNotice with the outcome. showRatingsPageNow goes straight to the service and needs init to
 * have found one.
 */
#include "client/services/CRateReminder.h"

#include "client/config/Settings.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/text/Translate.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/services/Services.h"

#include <fmt/format.h>

namespace plumwick {

namespace {

RatingPrompt::Configuration prompt()
{
    // Designated initializers must keep the order in which Configuration declares its fields. The
    // texts are translated here, at the time of init, and handed over as they are then.
    return {
        .storeId = app().options().configured("storeId"),
        .title = translate("MOBILE_RATEREMINDER_TITLE"),
        .message = translate("MOBILE_RATEREMINDER_DESC"),
        .rateLabel = translate("MOBILE_RATEREMINDER_BTN_NOW"),
        .laterLabel = translate("MOBILE_RATEREMINDER_BTN_NOTNOW"),
        .neverLabel = translate("MOBILE_RATEREMINDER_BTN_NO"),
        .launches = 5,
        .events = 0,
        .days = 0,
        .daysUntilReminder = 3,
    };
}

void trackAnswer(std::string_view answer, std::string_view logLine)
{
    // The three answers differ in the label alone: choosing to rate gives track("POPUP", "NOW",
    // "RATE_APP").
    CWSTracker::getInstance().track("POPUP", answer, "RATE_APP");
    CDebug::log(logLine);
}

void onNotice(RatingPrompt::Notice notice)
{
    using enum RatingPrompt::Notice;
    switch (notice) {
    case RATED:
        trackAnswer("NOW", "User did rate!");
        break;
    case LATER:
        trackAnswer("LATER", "user declined to rate.");
        break;
    case NEVER:
        trackAnswer("NEVER", "user will never rate!");
        break;
    // This and SHOWN are not answers of the player, so they are logged but not tracked.
    case NO_NETWORK:
        CDebug::log("Prompt could not be shown (internet connection?)");
        break;
    case SHOWN:
        CDebug::log("Prompt is showing");
        break;
    }
}

} // namespace

CRateReminder& CRateReminder::getInstance()
{
    return single<CRateReminder>();
}

void CRateReminder::init()
{
    m_service = Services::current().ratingPrompt.get();
    if (m_service == nullptr) {
        CDebug::log("The rating prompt is not supported on this platform.");
        return;
    }
    // The configuration and the listener go in before the launch is reported, so that the report
    // is made to a prompt that is already set up.
    m_service->create(prompt(), {this, onNotice});
    if (Settings::current().CONTEXT_DEV) {
        m_service->useTestMode();
    }
    m_service->reportLaunch();
    CDebug::log("Rating prompt version " + m_service->version());
    CDebug::log(fmt::format("did rate this={},Conditions met={}", m_service->didRateThisVersion(),
                            m_service->areConditionsMet()));
}

void CRateReminder::showRatingsPageNow()
{
    // Also null when init has not run; the player then gets an explanation instead of the page.
    if (m_service == nullptr) {
        Services::explainMissing(Services::Feature::RATING);
        return;
    }
    CDebug::log("Showing ratings page now...");
    m_service->showRatingsPage();
}

} // namespace plumwick
