/*
 * Opens the composers for Twitter, text messages and mail, and tracks a share once the composer
 * reports it as sent. Each public call first checks for a service with requireService, then for
 * its channel, and tells the player if either is missing. Tweets and text messages share compose,
 * which a ShortMessage tells apart; mail has its own path because it needs a subject and logs more
 * outcomes. The result arrives in a callback after the composer closes.
 */
#include "client/services/CSocialShare.h"

#include "client/config/Constants.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "client/ws/CWSTracker.h"
#include "framework/debug/CDebug.h"
#include "framework/resources/CResourceManager.h"
#include "framework/text/Translate.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/graphics/Picture.h"
#include "runtime/services/Services.h"

namespace plumwick {

// What tells a tweet from a text message.
struct CSocialShare::ShortMessage {
    // The callback in compose keeps a copy of this struct, so its string_view members must point
    // to text that lives on, such as the literals used below. logName is a std::string because it
    // is joined to log text with +.
    Composers::Channel channel;
    std::string logName;
    std::string_view textKey;
    std::string_view trackerLabel;
    std::string_view trackerAction;
};

namespace {

using Channel = Composers::Channel;
using Result = Composers::Result;

std::shared_ptr<const Picture> renderPicture()
{
    const Ref<Clip> art = CResourceManager::createClip("SHARE_PIC_MAIL");
    // A white sheet of the art's size, added first so that it lies beneath and shows through
    // wherever the art is transparent.
    const auto paper = makeRef<Shape>();
    paper->addRect({0, 0, art->width(), art->height()}, WHITE);

    const auto canvas = makeRef<Container>();
    canvas->addChild(paper);
    canvas->addChild(art);
    return std::make_shared<Picture>(canvas->snapshot({cutToInt(art->width()), cutToInt(art->height())}));
}

void onMailClosed(Result result, const TrackerName& tracker)
{
    switch (result) {
    // The one outcome that is tracked; a saved, cancelled or failed mail is only logged.
    case Result::SENT:
        CDebug::log("Mail sent!");
        CWSTracker::getInstance().track(tracker, "SEND", "MAIL");
        break;
    case Result::SAVED:
        CDebug::log("Mail saved.");
        break;
    case Result::CANCELLED:
        CDebug::log("Mail canceled.");
        break;
    case Result::FAILED:
        CDebug::log("Failed sending mail.");
        break;
    }
}

} // namespace

CSocialShare& CSocialShare::getInstance()
{
    return single<CSocialShare>();
}

void CSocialShare::init()
{
    m_service = Services::current().composers.get();
    // The conditional evaluates one branch, so version() is not called on a null service.
    CDebug::log(isSupported() ? "Sharing version " + m_service->version()
                              : "Extension is not supported on this platform.");
}

bool CSocialShare::offersTextMessages() const
{
    // Asks without telling the player anything, unlike socialComposerSMS.
    return isSupported() && m_service->isAvailable(Composers::Channel::TEXT_MESSAGE);
}

void CSocialShare::socialComposerTwitter(const TrackerName& tracker)
{
    if (!requireService()) {
        return;
    }
    CDebug::log("Check availability...");
    if (!m_service->isAvailable(Channel::TWITTER)) {
        CDebug::log("Twitter service not available.");
        // A missing Twitter service has its own popup, whereas the other two channels use
        // explainMissing.
        CCtrlPopupNotice::getInstance().showPopup(Constants::STATE_NO_TWITTER);
        return;
    }
    // The last two texts are the tracker's label and action, so a sent tweet is tracked as
    // (tracker, "POST", "TWITTER").
    compose({Channel::TWITTER, "Twitter", "MOBILE_SHARE_TWITTER", "POST", "TWITTER"}, tracker);
}

void CSocialShare::socialComposerSMS(const TrackerName& tracker)
{
    if (!requireService()) {
        return;
    }
    CDebug::log("Check availability...");
    if (!m_service->isAvailable(Channel::TEXT_MESSAGE)) {
        CDebug::log("SMS service not available.");
        Services::explainMissing(Services::Feature::TEXT_MESSAGES);
        return;
    }
    compose({Channel::TEXT_MESSAGE, "SMS", "MOBILE_SHARE_SMS", "SEND", "SMS"}, tracker);
}

void CSocialShare::sendImageEmail(const TrackerName& tracker)
{
    if (!requireService()) {
        return;
    }
    if (!m_service->isAvailable(Channel::MAIL)) {
        CDebug::log("Email is not enabled on device.");
        Services::explainMissing(Services::Feature::MAIL);
        return;
    }
    Composers::Draft draft;
    draft.picture = renderPicture();
    CDebug::log("Email composer w/image...");
    draft.subject = translate("MOBILE_SHARE_MAIL_TITLE");
    draft.text = translate("MOBILE_SHARE_MAIL_BODY");
    // Captures the tracker name by value, because the reference, possibly to the default
    // argument's temporary, may be gone when the composer closes.
    const auto closed = [tracker](Result result) { onMailClosed(result, tracker); };
    m_service->compose(Channel::MAIL, draft, {this, closed});
    CDebug::log("Email Composer Opened.");
}

bool CSocialShare::requireService() const
{
    if (!isSupported()) {
        // Callers just return on false, as the player has been told here.
        Services::explainMissing(Services::Feature::SHARING);
    }
    return isSupported();
}

void CSocialShare::compose(const ShortMessage& kind, const TrackerName& tracker)
{
    Composers::Draft draft;
    draft.picture = renderPicture();
    draft.text = translate(kind.textKey);
    // Copies kind as well as tracker: kind refers to a temporary built in the caller's argument
    // list, which ends with that statement.
    const auto closed = [kind, tracker](Result result) {
        if (result == Result::SENT) {
            CDebug::log(kind.logName + " composer finished!");
            CWSTracker::getInstance().track(tracker, kind.trackerLabel, kind.trackerAction);
        } else {
            // Any result other than SENT ends up here, without tracking.
            CDebug::log(kind.logName + " composer canceled.");
        }
    };
    CDebug::log("Showing composer...");
    m_service->compose(kind.channel, draft, {this, closed});
    CDebug::log("did show " + kind.logName + " composer.");
}

} // namespace plumwick
