/*
 * Puts a draft into a mailto address for the system to open, and answers with whether it opened.
 */
#include "runtime/services/desktop/DesktopComposers.h"

#include "runtime/Application.h"
#include "runtime/io/Json.h"
#include "runtime/io/Request.h"
#include "runtime/services/Services.h"

namespace plumwick {

void DesktopComposers::compose(Channel channel, const Draft& draft, Callback<Result> done)
{
    record("mail", {{"subject", draft.subject}, {"text", draft.text}});
    // Each part is encoded by itself, so an "&" in the subject cannot start a new field.
    const std::string address = "mailto:" + encodeUrlComponent(draft.recipients) +
                                "?subject=" + encodeUrlComponent(draft.subject) +
                                "&body=" + encodeUrlComponent(draft.text);
    // The channel is tested first, so any but mail opens nothing and ends as FAILED.
    const bool opened = isAvailable(channel) && app().openUrl(address);
    if (!opened) {
        Services::explainMissing(Services::Feature::MAIL);
    }
    soon([done = std::move(done), opened] { done(opened ? Result::SAVED : Result::FAILED); });
}

} // namespace plumwick
