/*
 * Declares an advert service with a single listener, set by configure, and a single advert under
 * way at a time.
 */
#pragma once

#include "runtime/services/Advertisements.h"
#include "runtime/services/sandbox/SandboxService.h"

namespace plumwick {

// Shows a made-up advert on a sheet, which the player closes or follows.
class SandboxAdvertisements : public Advertisements, public SandboxService {
public:
    static constexpr std::string_view NAME = "advertisements";

    SandboxAdvertisements() : SandboxService(NAME) {}

    std::string version() const override { return std::string(VERSION); }
    void configure(const AdUnits& units, Callback<const Notice&> listener) override;
    void markAsTestDevice() override { record("markAsTestDevice"); }
    // False means that this call leads to no notices.
    bool loadInterstitial(const AdUnits& units) override;

private:
    void onLoadEnded();
    void finish(const Notice& notice);

    Callback<const Notice&> m_listener;
    // True from an accepted load until finish, and a load in between is refused.
    bool m_busy = false;
};

} // namespace plumwick
