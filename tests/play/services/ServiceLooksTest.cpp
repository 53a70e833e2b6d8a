/*
 * Asks the running game for its notices and sheets one after another and inspects each of them in
 * five languages. Every step takes the same path: a popup is awaited, the texts in its display
 * tree are checked, a picture is taken, and a tap on a named button moves on. All steps of a test
 * share one running game and one picture counter, so each popup has to be dealt with before the
 * next is asked for.
 */
#include "client/config/Constants.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "client/controller/popup/PopupSlot.h"
#include "client/display/popup/CPopupUpdate.h"
#include "client/services/CAdMob.h"
#include "client/services/CFacebookManager.h"
#include "client/services/CGooglePlay.h"
#include "client/services/CRateReminder.h"
#include "client/services/CSocialShare.h"
#include "client/ws/CWSTracker.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/services/Services.h"
#include "support/ServicesTest.h"

#include <algorithm>

namespace plumwick {
namespace {

// Every notice and sheet in one language: each text is translated, and fits its field.
class ServiceLooksTest : public ServicesTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The constructor runs before the test body, so the language is already in the options when
    // the body calls launch().
    ServiceLooksTest() { options.language = GetParam(); }

    static void checkTexts(DisplayObject& object)
    {
        // A hidden object ends the walk for everything below it too, so texts that the player
        // can't see are not judged.
        if (!object.isShown()) {
            return;
        }
        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            EXPECT_TRUE(field->fits()) << field->text();
            // Refuses a text made only of four or more capitals and underscores, as a raw key like
            // COMMON_NAME_PLAYER would be, and a percent sign anywhere. "OK" passes, being too
            // short for the pattern.
            EXPECT_THAT(field->text(), ::testing::Not(::testing::ContainsRegex("^[A-Z_]{4,}$|%")));
            EXPECT_NE(field->text(), "") << field->name();
        } else if (const Container* container = object.asContainer()) {
            std::ranges::for_each(container->children(), [](const auto& child) { checkTexts(*child); });
        }
    }

    void look(const std::string& path, const std::string& button)
    {
        await(path);
        checkTexts(*find(path));
        // The counter is raised before use, so the first German notice is "services-de-popup-11".
        // Starting at two digits keeps the names in the order they were taken. Each test has its
        // own fixture and begins at 11 again; "sheet-" and "popup-" keep the two tests from using
        // the same name.
        shot(std::string("services-") + GetParam() + "-" + (path == "sheet" ? "sheet-" : "popup-") +
             std::to_string(++m_count));
        tap(path + "/" + button);
        frames(1);
    }

    void lookAtSheet(const std::function<void()>& ask, const std::string& button = "sheet_accept")
    {
        turn(ask);
        look("sheet", button);
    }

private:
    int m_count = 10;
};

TEST_P(ServiceLooksTest, Popups)
{
    launch();
    // Four states in a row share POPUP_CONNECTION, and await() knows only the path. Each notice
    // must therefore be closed before the next is shown, or the old one would be looked at twice.
    const std::pair<std::string_view, const char*> notices[] = {
        {Constants::STATE_NO_CONNECT_INTERNET, "POPUP_CONNECTION"},
        {Constants::STATE_NO_CONNECT_FB, "POPUP_CONNECTION"},
        {Constants::STATE_CONNECT_FB_GOOD, "POPUP_CONNECTION"},
        {Constants::STATE_LOGGOUT_FB, "POPUP_CONNECTION"},
        {Constants::STATE_NO_TWITTER, "POPUP_TWITTER"},
        {Constants::STATE_LIKE_CLICK, "POPUP_LIKE_BACK"},
        {Constants::STATE_REWARD_FB_CONNECT, "POPUP_PURCHASE"},
        {Constants::STATE_REWARD_FB_INVITE, "POPUP_PURCHASE"},
    };
    for (const auto& notice : notices) {
        turn([&] { CCtrlPopupNotice::getInstance().showPopup(notice.first); });
        look(notice.second, "bt_close");
    }
    turn([] { CWSTracker::getInstance().showErrorPopup(); });
    look("POPUP_ERROR", "bt_continue");

    PopupSlot<CPopupUpdate> update;
    turn([&] { update.open({}); });
    look("POPUP_UPDATE", "bt_close");
}

TEST_P(ServiceLooksTest, Sheets)
{
    // Both files have to be written before launch(). No call here asks for the first sheet looked
    // at; it comes up from the launch itself.
    documents.write("sandbox/rating.json", R"({"launches": 4})");
    documents.write("sandbox/games.json", R"({"bestScore": 30, "unlocked": ["plumwick_achievement_1"]})");
    launch();
    look("sheet", "sheet_accept");

    CFacebookManager& social = CFacebookManager::getInstance();
    lookAtSheet([&] { social.loginFacebook(); });
    lookAtSheet([&] { social.requestNewReadPermissions("user_friends"); });
    lookAtSheet([&] { social.requestNewPublishPermissions(); });
    lookAtSheet([&] { social.inviteFriendsFacebook(); });
    lookAtSheet([&] { social.sendInviteFB({"103", "110"}); });
    lookAtSheet([&] { social.showPageOrProfile(); });
    lookAtSheet([] { CSocialShare::getInstance().socialComposerTwitter(); });
    lookAtSheet([] { CSocialShare::getInstance().sendImageEmail(); });
    lookAtSheet([] { CSocialShare::getInstance().socialComposerSMS(); });
    lookAtSheet([] { CAdMob::getInstance().showInterstitialAd(); });
    lookAtSheet([] { CRateReminder::getInstance().showRatingsPageNow(); });
    // One request is looked at three times under the same path: sheet_other and sheet_next each
    // lead on to a further view, so the buttons have to be pressed in this order.
    lookAtSheet([] { CGooglePlay::getInstance().showAllLeaderboards(); }, "sheet_other");
    look("sheet", "sheet_next");
    look("sheet", "sheet_accept");

    using enum Services::Feature;
    for (const auto feature : {SOCIAL_NETWORK, SHARING, MAIL, TEXT_MESSAGES, LEADERBOARD, RATING, WEB_PAGE}) {
        lookAtSheet([feature] { Services::explainMissing(feature); });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ServiceLooksTest, ::testing::Values("de", "en", "es", "fr", "it"));

} // namespace
} // namespace plumwick
