#pragma once

#include "runtime/services/LocalService.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "runtime/services/sheet/Sheet.h"

#include <functional>
#include <optional>
#include <string_view>

namespace plumwick {

// A stand-in for an outside service, whose requests end as the player chooses or as the script says.
class SandboxService : public LocalService {
protected:
    // Nothing when the request has failed.
    using Decision = std::optional<Sheet::Choice>;

    using LocalService::LocalService;

    static bool isOnline();
    static bool isAbsent(std::string_view request);
    static bool works(std::string_view request) { return SandboxScript::current().allows(request); }

    // Shows the sheet unless the script decides. `done` is called in a later turn.
    void decide(std::string_view request, Sheet sheet, std::function<void(Decision)> done) const;
    // The same for a request that fails without a network.
    void decideOnline(std::string_view request, Sheet sheet, std::function<void(Decision)> done) const;
};

} // namespace plumwick
