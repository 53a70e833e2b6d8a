/*
 * Starts the platform's attribution service and forwards event tokens to it. Until init() has run,
 * or where the platform has no such service, m_service is null and TrackEvent() drops its events
 * silently, so callers need no check of their own. tokenOf() reads the application's options and
 * works without the service.
 */
#include "client/services/CAttribution.h"

#include "client/config/Settings.h"
#include "client/services/CDeviceServices.h"
#include "framework/debug/CDebug.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/services/Services.h"

#include <array>

namespace plumwick {

CAttribution::CAttribution()
{
    refuseSecond<CAttribution>("CAttribution already instanciated. Use CAttribution.getInstance().");
}

CAttribution& CAttribution::getInstance()
{
    return single<CAttribution>();
}

std::string CAttribution::tokenOf(Moment moment)
{
    // Kept in the order of Moment, whose value is the index: LEVEL_15 is 2 and picks
    // "attributionLevel15". A Moment appended without a key here makes at() throw
    // std::out_of_range.
    static constexpr std::array KEYS{"attributionNewUser", "attributionLevel1", "attributionLevel15",
                                     "attributionLevel45", "attributionInterstitial"};
    return app().options().configured(KEYS.at(static_cast<std::size_t>(moment)));
}

void CAttribution::init()
{
    m_service = Services::current().attribution.get();
    if (m_service == nullptr) {
        CDebug::log("Attribution is not supported on this platform.");
        return;
    }
    const Settings& settings = Settings::current();
    // Either flag alone is enough to select the sandbox.
    m_env =
        settings.DEBUG || settings.CONTEXT_DEV ? Attribution::Mode::SANDBOX : Attribution::Mode::PRODUCTION;
    m_service->start(
        {.appToken = app().options().configured("attributionAppToken"), .mode = m_env, .verbose = true});
    m_service->setOffline(!CDeviceServices::getInstance().checkNetworkAvailable());
    // Called for its log line; the result is not needed here.
    IsEnabled();
}

void CAttribution::TrackEvent(std::string_view eventToken)
{
    if (m_service != nullptr) {
        m_service->trackEvent(eventToken);
    }
}

bool CAttribution::IsEnabled() const
{
    const bool enabled = m_service != nullptr && m_service->isEnabled();
    CDebug::log(enabled ? "Attribution is enabled." : "Attribution is disabled.");
    return enabled;
}

} // namespace plumwick
