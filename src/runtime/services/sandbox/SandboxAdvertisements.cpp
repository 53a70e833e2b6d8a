/*
 * Takes one advert at a time from its load to its end. loadInterstitial accepts the request and
 * defers onLoadEnded, which either fails or shows the sheet, and both ways end in finish, which
 * makes room for the next load.
 */
#include "runtime/services/sandbox/SandboxAdvertisements.h"

#include "runtime/io/Json.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "runtime/services/sheet/Sheets.h"

namespace plumwick {

using Kind = Advertisements::Notice::Kind;

void SandboxAdvertisements::configure(const AdUnits& units, Callback<const Notice&> listener)
{
    record("configure", {{"adUnits", units}});
    m_listener = std::move(listener);
}

bool SandboxAdvertisements::loadInterstitial(const AdUnits& units)
{
    record("loadInterstitial", {{"adUnits", units}});
    // A refusal sends no notice, so the return value is all that the caller learns.
    if (m_busy || SandboxScript::current().of(NAME) == SandboxScript::Behaviour::CANCEL) {
        return false;
    }
    m_busy = true;
    soon([this] { onLoadEnded(); });
    return true;
}

void SandboxAdvertisements::onLoadEnded()
{
    if (!isOnline() || !works(NAME)) {
        // Being offline is named as the reason even if the script would have failed the load too.
        finish({Kind::FAILED, isOnline() ? "no advert to show" : "no network"});
        return;
    }
    Sheet advert{.icon = "gift",
                 .title = Sheets::text("ADVERT_TITLE"),
                 .artwork = "SHEET_ADVERT",
                 .message = Sheets::text("ADVERT"),
                 .accept = Sheets::text("CLOSE"),
                 .other = Sheets::text("LEARN_MORE")};
    decide(NAME, std::move(advert), [this](Decision decision) {
        // Following the advert also closes it, so LEFT_APPLICATION is followed by DISMISSED.
        if (decision == Sheet::Choice::OTHER) {
            m_listener({Kind::LEFT_APPLICATION});
        }
        finish({Kind::DISMISSED});
    });
    m_listener({Kind::RECEIVED, "560x420"});
    m_listener({Kind::PRESENTED});
}

void SandboxAdvertisements::finish(const Notice& notice)
{
    // Cleared before the listener is told, so that it can load the next advert from within the
    // notice.
    m_busy = false;
    m_listener(notice);
}

} // namespace plumwick
