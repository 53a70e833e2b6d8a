#pragma once

#include "runtime/services/Device.h"
#include "runtime/services/sandbox/SandboxService.h"

namespace plumwick {

// Keeps the pending notifications in its file, by id, and never shows one.
class SandboxDevice : public Device, public SandboxService {
public:
    static constexpr std::string_view NAME = "device";

    SandboxDevice() : SandboxService(NAME) {}

    void start() override { record("start"); }
    void schedule(const Notification& notification) override;
    void cancelAllNotifications() override;
};

} // namespace plumwick
