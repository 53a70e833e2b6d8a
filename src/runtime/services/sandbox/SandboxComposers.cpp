/*
 * Records a draft, shows it on a sheet and translates the player's choice into a result. The
 * request name found by composerFor ties the steps together: it names the entry, and isAbsent and
 * decide are asked under it, so the channels can behave differently from one another.
 */
#include "runtime/services/sandbox/SandboxComposers.h"

#include "runtime/graphics/Picture.h"
#include "runtime/io/Json.h"
#include "runtime/services/sheet/Sheets.h"

#include <array>

namespace plumwick {

namespace {

struct Composer {
    const char* request;
    const char* icon;
    // A key for Sheets::text, not the words on the sheet.
    const char* title;
};

const Composer& composerFor(Composers::Channel channel)
{
    // In the order of the channels.
    static constexpr auto COMPOSERS = std::to_array<Composer>({
        {"twitter", "bird", "NEW_TWEET"},
        {"mail", "mail", "NEW_MAIL"},
        {"sms", "text_message", "NEW_TEXT_MESSAGE"},
    });
    // at throws for a channel beyond the table, so a new channel needs its entry here.
    return COMPOSERS.at(static_cast<std::size_t>(channel));
}

// An empty decision means that no choice was made. For mail it gives FAILED, for the other
// channels CANCELLED, while a mail that the player cancels is CANCELLED as well.
Composers::Result resultOf(std::optional<Sheet::Choice> decision, bool isMail)
{
    using enum Composers::Result;
    if (decision == Sheet::Choice::ACCEPT) {
        return SENT;
    }
    if (decision == Sheet::Choice::OTHER) {
        return SAVED;
    }
    return isMail && !decision ? FAILED : CANCELLED;
}

} // namespace

bool SandboxComposers::isAvailable(Channel channel) const
{
    return !isAbsent(composerFor(channel).request);
}

void SandboxComposers::compose(Channel channel, const Draft& draft, Callback<Result> done)
{
    const Composer& composer = composerFor(channel);
    Json details = {{"subject", draft.subject}, {"recipients", draft.recipients}, {"text", draft.text}};
    // A draft may come without a picture. Only the width and height are recorded, not the image.
    if (draft.picture) {
        details["picture"] = {draft.picture->bounds().width, draft.picture->bounds().height};
    }
    record(composer.request, details);

    const bool isMail = channel == Channel::MAIL;
    // Only a mail shows its subject and gets a label for saving the draft.
    Sheet sheet{.icon = composer.icon,
                .title = Sheets::text(composer.title),
                .message = isMail ? draft.subject + "\n\n" + draft.text : draft.text,
                .picture = draft.picture,
                .accept = Sheets::text("SEND"),
                .cancel = Sheets::text("CANCEL"),
                .other = isMail ? Sheets::text("SAVE_DRAFT") : ""};
    decide(composer.request, std::move(sheet),
           [done = std::move(done), isMail](Decision decision) { done(resultOf(decision, isMail)); });
}

} // namespace plumwick
