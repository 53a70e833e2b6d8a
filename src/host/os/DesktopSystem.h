#pragma once

#include "runtime/platform/System.h"

namespace plumwick {

// The network state of the machine, and its browser and mail program.
class DesktopSystem : public System {
public:
    NetworkType networkType() const override;
    bool openUrl(const std::string& url) override;
    void returnFreeMemory() override;
};

} // namespace plumwick
