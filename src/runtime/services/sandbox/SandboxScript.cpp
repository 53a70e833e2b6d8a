/*
 * Looks up how the sandbox is to treat a name, first among the behaviours set at run time and then
 * in the configuration. No result is stored here, so each call looks again.
 */
#include "runtime/services/sandbox/SandboxScript.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/core/Singles.h"

#include <algorithm>
#include <array>

namespace plumwick {

SandboxScript& SandboxScript::current()
{
    return single<SandboxScript>();
}

SandboxScript::Behaviour SandboxScript::of(std::string_view name) const
{
    if (const auto set = m_behaviours.find(name); set != m_behaviours.end()) {
        return set->second;
    }
    // In the order of the behaviours.
    static constexpr auto WORDS =
        std::to_array<std::string_view>({"", "succeed", "cancel", "fail", "absent"});
    const std::string key = "sandbox." + std::string(name);
    const auto* word = std::ranges::find(WORDS, app().options().configured(key));
    if (word == WORDS.end()) {
        reportProblem("configuration: " + key + " must be succeed, cancel, fail or absent");
        return Behaviour::NORMAL;
    }
    // The index in WORDS is the enumerator's value: "fail" stands at 3, which is FAIL. Both lists
    // must keep the same order.
    return static_cast<Behaviour>(word - WORDS.begin());
}

} // namespace plumwick
