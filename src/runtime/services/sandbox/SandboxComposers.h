#pragma once

#include "runtime/services/Composers.h"
#include "runtime/services/sandbox/SandboxService.h"

namespace plumwick {

// Shows a draft on a sheet, and sends it nowhere.
class SandboxComposers : public Composers, public SandboxService {
public:
    static constexpr std::string_view NAME = "composers";

    SandboxComposers() : SandboxService(NAME) {}

    std::string version() const override { return std::string(VERSION); }
    bool isAvailable(Channel channel) const override;
    void compose(Channel channel, const Draft& draft, Callback<Result> done) override;
};

} // namespace plumwick
