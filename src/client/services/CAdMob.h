#pragma once

#include "runtime/core/Owner.h"
#include "runtime/services/Advertisements.h"

#include <string_view>

namespace plumwick {

// Shows interstitial advertisements.
class CAdMob : public Owner {
public:
    static CAdMob& getInstance();

    void init();
    // Exactly one of INTERSTITIAL_AD_FAILED and INTERSTITIAL_HIDE follows on the event bus. Listen first: a
    // request that cannot be made fails during the call.
    void showInterstitialAd();

private:
    void onNotice(const Advertisements::Notice& notice);
    void endRequest(std::string_view event);

    Advertisements* m_service = nullptr;
    Advertisements::AdUnits m_adUnits;
    bool m_requestOpen = false;
};

} // namespace plumwick
