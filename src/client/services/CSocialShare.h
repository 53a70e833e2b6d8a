#pragma once

#include "client/ws/TrackerName.h"
#include "runtime/core/Owner.h"

namespace plumwick {

class Composers;

// Opens the device's composers with a text about the game and its picture, and tracks each share that the
// player completes under the caller's tracker name.
class CSocialShare : public Owner {
public:
    static CSocialShare& getInstance();

    void init();
    // False until `init` has found a sharing service.
    bool isSupported() const { return m_service != nullptr; }
    bool offersTextMessages() const;

    void socialComposerTwitter(const TrackerName& tracker = "");
    void sendImageEmail(const TrackerName& tracker = "");
    void socialComposerSMS(const TrackerName& tracker = "");

private:
    struct ShortMessage;

    bool requireService() const;
    void compose(const ShortMessage& kind, const TrackerName& tracker);

    Composers* m_service = nullptr;
};

} // namespace plumwick
