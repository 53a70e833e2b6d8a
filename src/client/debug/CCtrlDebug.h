#pragma once

#include "client/debug/CDebugEvent.h"
#include "runtime/events/EventDispatcher.h"

#include <string>
#include <vector>

namespace plumwick {

// Does what the console's `CDebugEvent`s ask, and tells the server of each grant. It exists only under the
// debug setting. A quantity that is no finite number grants nothing and logs an error.
class CCtrlDebug : public EventDispatcher {
public:
    // Starts listening on the bus, and points the web service at the configured "webServiceUrl".
    void init();

    static void addRessource(const CDebugEvent::Grant& grant);
    // A wallet type, then groups of type, key and quantity. Only the server hears of it.
    static void addWallets(const std::vector<std::string>& arguments);

private:
    static void onDebugEvent(const Event& event);
};

} // namespace plumwick
