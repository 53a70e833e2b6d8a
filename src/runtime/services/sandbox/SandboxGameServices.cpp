/*
 * Lets the script decide whether the services exist and accept a sign-in, and adds the friends who
 * play to the table.
 */
#include "runtime/services/sandbox/SandboxGameServices.h"

#include "runtime/services/sandbox/SandboxPerson.h"
#include "runtime/services/sandbox/SandboxScript.h"

namespace plumwick {

namespace {

constexpr std::string_view SIGN_IN = "signIn";

} // namespace

bool SandboxGameServices::isAvailable() const
{
    return SandboxScript::current().of(SIGN_IN) != SandboxScript::Behaviour::ABSENT;
}

bool SandboxGameServices::acceptsSignIn() const
{
    return SandboxScript::current().allows(SIGN_IN);
}

std::vector<LocalGameServices::Standing> SandboxGameServices::standings() const
{
    // The player's row stays in front, so after the stable sort a player with 6 ranks above the
    // friends with 6.
    std::vector<Standing> table = LocalGameServices::standings();
    for (const SandboxPerson& person : SANDBOX_FRIENDS) {
        if (person.score > 0) {
            table.push_back(
                {.name = std::string(person.name), .picture = person.picture(), .score = person.score});
        }
    }
    return table;
}

} // namespace plumwick
