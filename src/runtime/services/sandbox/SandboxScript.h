#pragma once

#include "runtime/Options.h"

#include <map>
#include <string>
#include <string_view>

namespace plumwick {

// Says how the sandbox treats a service or a kind of request, each known by a name (docs/services.md). Unless
// a test has set it here, the configuration key "sandbox.NAME" decides.
class SandboxScript {
public:
    // NORMAL leaves the choice to the player, on a sheet.
    enum class Behaviour { NORMAL, SUCCEED, CANCEL, FAIL, ABSENT };

    static SandboxScript& current();

    Behaviour of(std::string_view name) const;
    // For what nobody is asked about: it works unless it is to be cancelled, to fail or to be absent.
    bool allows(std::string_view name) const
    {
        return of(name) == Behaviour::NORMAL || of(name) == Behaviour::SUCCEED;
    }
    // Whether a whole service is absent is read once, when the services are first used.
    void set(std::string_view name, Behaviour behaviour) { m_behaviours[std::string(name)] = behaviour; }

    // JSON texts that the social network gives in place of its own replies, by graph path or "invitation".
    TextMap replies;

private:
    std::map<std::string, Behaviour, std::less<>> m_behaviours;
};

} // namespace plumwick
