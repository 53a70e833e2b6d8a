#pragma once

#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/platform/System.h"

namespace plumwick {

// PENDING
// The device's network state and local notifications.
class CDeviceServices {
public:
    static CDeviceServices& getInstance() { return single<CDeviceServices>(); }

    bool checkNetworkAvailable(bool /*showPopup*/ = false) { return app().platform().system.networkType() != NetworkType::NONE; }
};

} // namespace plumwick
