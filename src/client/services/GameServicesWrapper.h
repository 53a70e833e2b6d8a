#pragma once

#include "runtime/core/Owner.h"
#include "runtime/services/GameServices.h"

#include <string>
#include <string_view>

namespace plumwick {

struct CAchievData;

// What the wrappers of the two systems' game services share: the start, and the guard that drops every
// request until the service runs and the player is signed in. Nothing is queued or retried.
class GameServicesWrapper : public Owner {
protected:
    explicit GameServicesWrapper(std::string_view signedOutLine) : m_signedOutLine(signedOutLine) {}

    // `serviceId` picks an achievement's id on this service.
    void start(GameServices& service, std::string CAchievData::*serviceId);
    virtual void onNotice(const GameServices::Notice& notice) = 0;

    bool canRequest() const;
    // The same for what the player has asked to see, who is told when it cannot be shown.
    bool canShow() const;

    GameServices* m_service = nullptr;
    bool m_init = false;

private:
    std::string_view m_signedOutLine;
};

} // namespace plumwick
