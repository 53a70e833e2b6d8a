/*
 * Settles a sandbox request in one of three ways: a sheet for the player, a scripted outcome, or
 * failure for want of a network. Scripted and offline outcomes go through soon(), so that `done`
 * runs after the call has returned, as it does with a sheet.
 */
#include "runtime/services/sandbox/SandboxService.h"

#include "runtime/Application.h"
#include "runtime/platform/System.h"
#include "runtime/services/sheet/Sheets.h"

namespace plumwick {

using Behaviour = SandboxScript::Behaviour;

bool SandboxService::isOnline()
{
    return app().platform().system.networkType() != NetworkType::NONE;
}

bool SandboxService::isAbsent(std::string_view request)
{
    return SandboxScript::current().of(request) == Behaviour::ABSENT;
}

void SandboxService::decide(std::string_view request, Sheet sheet, std::function<void(Decision)> done) const
{
    const Behaviour behaviour = SandboxScript::current().of(request);
    if (behaviour == Behaviour::NORMAL) {
        Sheets::current().show(std::move(sheet), {this, std::move(done)});
        return;
    }
    // It starts empty, which means failure, so FAIL and ABSENT need no branch of their own.
    Decision decision;
    if (behaviour == Behaviour::SUCCEED) {
        decision = Sheet::Choice::ACCEPT;
    } else if (behaviour == Behaviour::CANCEL) {
        decision = Sheet::Choice::CANCEL;
    }
    soon([done = std::move(done), decision] { done(decision); });
}

// The network is looked at before the script: offline, even a request scripted to succeed fails,
// and no sheet appears.
void SandboxService::decideOnline(std::string_view request, Sheet sheet,
                                  std::function<void(Decision)> done) const
{
    if (isOnline()) {
        decide(request, std::move(sheet), std::move(done));
    } else {
        soon([done = std::move(done)] { done(std::nullopt); });
    }
}

} // namespace plumwick
