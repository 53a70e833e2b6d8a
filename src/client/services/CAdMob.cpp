/*
 * Requests interstitials from the platform's advertisement service and turns its notices into
 * tracker calls and one closing event on the bus. init() fetches the service and registers
 * onNotice(), showInterstitialAd() opens a request, and endRequest() closes it when a failure or a
 * dismissal comes in. Both sides share m_requestOpen, which tells whether an accepted request
 * still waits for its answer.
 */
#include "client/services/CAdMob.h"

#include "client/config/Settings.h"
#include "client/event/EventClient.h"
#include "client/services/CAttribution.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "runtime/Application.h"
#include "runtime/services/Services.h"

namespace plumwick {

namespace {

void track(std::string_view label)
{
    CWSTracker::getInstance().track("ADVERTISING", label, "INTERSTITIAL");
}

} // namespace

CAdMob& CAdMob::getInstance()
{
    return single<CAdMob>();
}

void CAdMob::init()
{
    m_service = Services::current().advertisements.get();
    if (m_service == nullptr) {
        CDebug::log("Advertisements are not supported on this platform.");
        return;
    }
    m_adUnits = {app().options().configured("adUnitId"), app().options().configured("secondAdUnitId")};
    m_service->configure(m_adUnits,
                         {this, [this](const Advertisements::Notice& notice) { onNotice(notice); }});
    CDebug::log("Advertisements version " + m_service->version());
    if (Settings::current().CONTEXT_DEV) {
        m_service->markAsTestDevice();
    }
}

void CAdMob::showInterstitialAd()
{
    CDebug::log("Loading interstitial..");
    // Tracked before the outcome is known, so CALL_AD also counts requests that fail at once, for
    // lack of a service or because the service refuses.
    track("CALL_AD");
    if (m_service == nullptr) {
        CEventManager::getInstance().dispatch(EventClient::INTERSTITIAL_AD_FAILED);
    } else if (m_service->loadInterstitial(m_adUnits)) {
        m_requestOpen = true;
        CDebug::log("Waiting for interstitial to auto-show.");
    } else {
        CDebug::log("Can't load right now- did you wait for the old interstitial to finish?");
        CEventManager::getInstance().dispatch(EventClient::INTERSTITIAL_AD_FAILED);
    }
}

void CAdMob::onNotice(const Advertisements::Notice& notice)
{
    using enum Advertisements::Notice::Kind;
    switch (notice.kind) {
    case FAILED:
        CDebug::log("ERROR receiving ad, reason: '" + notice.detail + "'");
        endRequest(EventClient::INTERSTITIAL_AD_FAILED);
        break;
    // RECEIVED, PRESENTED and LEFT_APPLICATION leave the request open; only a failure or a
    // dismissal answers it.
    case RECEIVED:
        CDebug::log("Received ad:true," + notice.detail);
        break;
    case PRESENTED:
        track("SHOW");
        CAttribution::getInstance().TrackEvent(CAttribution::tokenOf(CAttribution::Moment::INTERSTITIAL));
        CDebug::log("Screen Presented.");
        break;
    case DISMISSED:
        track("CLOSE");
        CDebug::log("Screen Dismissed.");
        endRequest(EventClient::INTERSTITIAL_HIDE);
        break;
    case LEFT_APPLICATION:
        track("CLICK");
        CDebug::log("Leave Application.");
        break;
    }
}

void CAdMob::endRequest(std::string_view event)
{
    // Reads and clears the flag in one step, so a request is answered once: a FAILED that comes
    // after DISMISSED finds false and dispatches nothing. Clearing it before the dispatch keeps
    // the flag intact if a listener asks for the next ad at once.
    if (std::exchange(m_requestOpen, false)) {
        CEventManager::getInstance().dispatch(event);
    }
}

} // namespace plumwick
