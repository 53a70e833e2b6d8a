/*
 * Plays log-ins, invitations, shared stories and friends' pictures through the running game, while
 * the sandbox supplies the network's answers. A test first fixes an answer with script() or a raw
 * reply, then acts through the menu or the manager, and then compares what was sent, tracked,
 * saved and shown. The manager, the player and the saved file keep their state from step to step,
 * so the steps of a test build on each other and can't be reordered freely.
 */
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/COpenGraphManager.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "client/event/EventClient.h"
#include "client/services/CFacebookManager.h"
#include "framework/display/CImageFromUrl.h"
#include "framework/events/EventGame.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/text/Translate.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/io/Xml.h"
#include "runtime/platform/ImageCodec.h"
#include "runtime/services/sandbox/SandboxPerson.h"
#include "support/ServicesTest.h"
#include "support/TestServer.h"

#include <thread>

namespace plumwick {
namespace {

class SocialNetworkTest : public ServicesTest {
protected:
    SocialNetworkTest()
    {
        // Both values come back in expectations: the id in the path "42/scores", the host in the
        // url of a posted story.
        options.configuration["facebookAppId"] = "42";
        options.configuration["storyHost"] = "http://stories.example";
    }

    static CFacebookManager& social() { return CFacebookManager::getInstance(); }

    void tell(const char* action, const char* type, const char* id, bool explicitly = false)
    {
        act([&] {
            COpenGraphManager::getInstance().callOpenGraph(action, type, id, nullptr, false, explicitly);
        });
    }
};

TEST_F(SocialNetworkTest, TheFirstLogInIsRewardedOnceAndShowsItsTwoNoticesInOrder)
{
    launch();
    // Taken before the first log-in, so that the last line of the test can hold both log-ins to a
    // single reward of 20 in total.
    const int cash = player().hardCurrency();
    tap("MENU/bt_fb");
    awaitAndTap("sheet/sheet_accept");
    await(NOTICE_TITLE);
    EXPECT_EQ(textOf(NOTICE_TITLE), translate("MOBILE_POPUP_FB_OK_DESC"));
    // The reward is held back while the connection notice is open; closing that one brings it up.
    EXPECT_FALSE(shows("POPUP_PURCHASE"));
    // The connection is already on disk while the first notice is still open, before the reward
    // has been shown.
    EXPECT_EQ(savedFile()["data"]["profile"]["facebookConnect"], true);
    tap("POPUP_CONNECTION/bt_close");
    EXPECT_EQ(textOf("POPUP_PURCHASE/product_quantity"), "20");
    awaitAndTap("POPUP_PURCHASE/bt_valid");
    EXPECT_FALSE(shows("POPUP_PURCHASE"));
    EXPECT_THAT(valuesOf("social.graph", "path"), ElementsAre("me/", "me/invitable_friends", "42/scores"));
    EXPECT_THAT(tracked("CONNEXION"), ElementsAre("FB/FIRST_CONNEXION", "FB/CONNECTED"));
    EXPECT_EQ(player().getProfile().firstname, "Alex");
    EXPECT_EQ(player().getFriendsAt(6)->size(), 2U);

    // The log-in is restored in silence.
    relaunch();
    EXPECT_TRUE(social().connected());
    EXPECT_FALSE(shows("POPUP_CONNECTION"));

    // Two log-outs in a row are both announced, so a listener must cope with the event when nobody
    // is logged in any more.
    overhear({EventClient::FACEBOOK_LOG_OUT});
    act([] { social().logoutFacebook(); });
    act([] { social().logoutFacebook(); });
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_THAT(player().getPosFriends(), IsEmpty());
    awaitAndTap("POPUP_CONNECTION/bt_valid");

    tap("MENU/bt_fb");
    awaitAndTap("sheet/sheet_accept");
    awaitAndTap("POPUP_CONNECTION/bt_valid");
    EXPECT_FALSE(shows("POPUP_PURCHASE"));
    EXPECT_EQ(player().hardCurrency(), cash + 20);
}

TEST_F(SocialNetworkTest, ACancelledOrFailedLogInIsOnlyTracked)
{
    launch();
    const Json save = savedFile();
    tap("MENU/bt_fb");
    awaitAndTap("sheet/sheet_cancel");
    frames(1);
    // The first attempt was cancelled by hand on the sheet. From here the script gives the answer,
    // so the second attempt fails without a sheet to tap.
    script("login", Behaviour::FAIL);
    tap("MENU/bt_fb");
    frames(1);
    EXPECT_THAT(tracked("CONNEXION"), ElementsAre("FB/CANCELED", "FB/FAILED"));
    EXPECT_FALSE(social().connected());
    EXPECT_FALSE(shows("POPUP_CONNECTION"));
    EXPECT_EQ(savedFile(), save);
}

TEST_F(SocialNetworkTest, FriendsAreFetchedOnlyOnceTheirPermissionIsGranted)
{
    launch();
    // Only the friends permission is refused; the log-in itself goes through, which is why "me/"
    // is still requested.
    script("friends", Behaviour::CANCEL);
    logIn();
    overhear({"PERM_IS_GRANTED_USER_FRIENDS", "PERM_IS_DECLINED_USER_FRIENDS"});
    for (const Behaviour behaviour : {Behaviour::CANCEL, Behaviour::FAIL, Behaviour::SUCCEED}) {
        // Checked at the start of each round, so round two shows that a cancelled request fetched
        // no friends, and round three the same for a failed one. What the granted request fetches
        // is checked after the loop.
        EXPECT_THAT(valuesOf("social.graph", "path"), ElementsAre("me/"));
        script("permissions", behaviour);
        act([] { social().requestNewReadPermissions("user_friends"); });
    }
    // A failed request is announced as declined, just like a cancelled one; listeners get no third
    // outcome.
    EXPECT_THAT(heard, ElementsAre("PERM_IS_DECLINED_USER_FRIENDS", "PERM_IS_DECLINED_USER_FRIENDS",
                                   "PERM_IS_GRANTED_USER_FRIENDS"));
    EXPECT_EQ(player().getProfile().friendsNotPlayers->size(), 16U);
}

TEST_F(SocialNetworkTest, RepliesThatALogOutHasOvertakenAreDropped)
{
    launch();
    script("login", Behaviour::SUCCEED);
    // The log-out is answered after the log-in, and before the requests that the log-in makes.
    act([] {
        social().loginFacebook();
        social().logoutFacebook();
    });
    // A profile reply taken in after the log-out would leave a picture behind, and a friends reply
    // would leave friends.
    EXPECT_FALSE(social().connected());
    EXPECT_THAT(player().getPosFriends(), IsEmpty());
    EXPECT_EQ(player().getProfile().picture, "");
}

TEST_F(SocialNetworkTest, OnlyAnInvitationThatReachesEverybodyIsRewarded)
{
    launch();
    logIn();
    const int cash = player().hardCurrency();
    overhear({EventClient::CLOSE_REQUEST});
    // The behaviour has to be scripted before the request is made, as the sandbox answers by it.
    const auto invite = [&](Behaviour behaviour, const Texts& ids, bool reward) {
        script("invitation", behaviour);
        act([&] { social().sendInviteFB(ids, "PICKER", reward); });
    };
    invite(Behaviour::CANCEL, {"101"}, true);
    invite(Behaviour::FAIL, {"101"}, true);
    EXPECT_THAT(heard, IsEmpty());

    // Two recipients are asked for but not both are reached, so even a successful request earns
    // nothing. The next one reaches its only recipient, but was sent with the reward turned off.
    invite(Behaviour::SUCCEED, {"101", "a stranger"}, true);
    invite(Behaviour::SUCCEED, {"101"}, false);
    EXPECT_EQ(player().hardCurrency(), cash);
    // Two recipients reached earn 5 in all, not 5 each. They are sent in the order given, joined
    // by a comma.
    invite(Behaviour::SUCCEED, {"102", "101"}, true);
    EXPECT_EQ(player().hardCurrency(), cash + 5);
    EXPECT_EQ(textOf("POPUP_PURCHASE/product_quantity"), "5");
    EXPECT_EQ(valuesOf("social.invitation", "recipients").back(), "102,101");

    // A number where the recipients should be listed proves nobody was reached: the request still
    // counts as sent, but there is no reward.
    SandboxScript::current().replies["invitation"] = R"({"to": 7})";
    invite(Behaviour::SUCCEED, {}, true);
    act([] { social().inviteFriendsFacebook("CENTRE"); });
    EXPECT_EQ(player().hardCurrency(), cash + 5);
    // Five requests succeeded and five are tracked, yet only four CLOSE_REQUEST events are heard,
    // so the two counts are not interchangeable.
    EXPECT_EQ(heard.size(), 4U);
    EXPECT_THAT(tracked("INVITE_FB"),
                ElementsAre("PICKER/SENT", "PICKER/SENT", "PICKER/SENT", "PICKER/SENT", "CENTRE/SENT"));
}

TEST_F(SocialNetworkTest, AnIdThatIsNoPlainIdAddsNoRecipientAndEarnsNoReward)
{
    launch();
    logIn();
    const int cash = player().hardCurrency();
    script("invitation", Behaviour::SUCCEED);
    testing::internal::CaptureStderr();
    // Recipients are joined by commas, so the first id would turn into three people if it were
    // passed on. The empty id and those with a space or a line break are dropped as well, which
    // leaves "104".
    act([] { social().sendInviteFB({"101,102,103", "104", "", "10 5", "106\n"}, "PICKER", true); });
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(valuesOf("social.invitation", "recipients").back(), "104");
    // One line for each dropped id. The count also covers how the ids are printed: the line break
    // in the last one must not appear raw, or there would be five.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 4) << errors;
    EXPECT_THAT(errors, testing::HasSubstr(R"("101,102,103")"));
    // The one plain id was reached, but the dropped ones still count as not reached, so no reward
    // is paid.
    EXPECT_EQ(player().hardCurrency(), cash);
}

TEST_F(SocialNetworkTest, TheConnectNoticeGivesWayToWhatItsButtonLeadsTo)
{
    launch();
    act([] { social().inviteFriendsFacebook(); });
    // Without a log-in the notice offers bt_facebook in place of bt_valid.
    EXPECT_FALSE(shows("POPUP_CONNECTION/bt_valid"));
    // The network goes away while the notice is open, so the check has to happen at the tap. The
    // notice then changes to the one about the missing connection, and no log-in is started.
    game->setNetwork(NetworkType::NONE);
    awaitAndTap("POPUP_CONNECTION/bt_facebook");
    EXPECT_EQ(textOf(NOTICE_TITLE), translate("MOBILE_POPUP_INTERNET_TITLE"));
    EXPECT_THAT(calls("social.logIn"), IsEmpty());

    game->setNetwork(NetworkType::WIFI);
    act([] { social().inviteFriendsFacebook(); });
    awaitAndTap("POPUP_CONNECTION/bt_facebook");
    awaitAndTap("sheet/sheet_accept");
    await("POPUP_CONNECTION/connection_yes");

    // Another notice comes before the reward's, and only one is ever on screen.
    act([] { CCtrlPopupNotice::getInstance().showPopup(Constants::STATE_NO_TWITTER); });
    EXPECT_FALSE(shows("POPUP_CONNECTION") || shows("POPUP_PURCHASE"));
    awaitAndTap("POPUP_TWITTER/bt_valid");
    awaitAndTap("POPUP_PURCHASE/bt_close");
    // A state that is not known opens nothing, rather than an empty notice.
    act([] { CCtrlPopupNotice::getInstance().showPopup("STATE_UNKNOWN"); });
    EXPECT_FALSE(shows("bt_valid"));
}

TEST_F(SocialNetworkTest, TheConnectButtonAsksOnceAndTheNoticeCanStillBeClosed)
{
    launch();
    SandboxScript::current().set("login", SandboxScript::Behaviour::CANCEL);
    act([] { social().inviteFriendsFacebook(); });
    // Clears what has been recorded so far, so that the counts below begin with the tap on the
    // button.
    forget();
    awaitAndTap("POPUP_CONNECTION/bt_facebook");
    frames(5);
    // The cancelled answer has had five frames to arrive by now, and the button still doesn't
    // start a second log-in.
    tap("POPUP_CONNECTION/bt_facebook");
    frames(5);
    EXPECT_EQ(calls("social.logIn").size(), 1U);
    // CONNECTED is tracked although this log-in is cancelled, so on this path the record doesn't
    // tell that a log-in succeeded.
    EXPECT_THAT(tracked("CONNEXION"), ElementsAre("FB/CONNECTED", "FB/CANCELED"));

    tap("POPUP_CONNECTION/bt_close");
    awaitGone("POPUP_CONNECTION");
}

TEST_F(SocialNetworkTest, ComingBackFromThePageIsThanked)
{
    launch();
    tap("MENU/bt_like");
    awaitAndTap("sheet/sheet_accept");
    EXPECT_TRUE(waitFor("POPUP_LIKE_BACK", 3));
}

TEST_F(SocialNetworkTest, OnlyASharedStoryAsksToPublishAndWaits)
{
    launch();
    logIn();
    forget();
    // Not shared explicitly and without permission to publish, this story is dropped without
    // asking the player anything.
    tell("play", "level", "chap1_2");
    EXPECT_FALSE(shows("sheet"));

    // An explicitly shared story does ask. Cancelling the sheet drops the story, so neither of the
    // two has reached the network.
    tell("complete", "level", "chap1_1", true);
    awaitAndTap("sheet/sheet_cancel");
    frames(1);
    EXPECT_THAT(calls("social.graph"), IsEmpty());

    // A story without a row leaves the wait alone.
    tell("complete", "level", "chap2_2", true);
    // Told while the sheet is open, this must not take the place of chap2_2, which is the one
    // story posted once the sheet is accepted.
    tell("use", "special_item", "specialitem_bomb");
    awaitAndTap("sheet/sheet_accept");
    frames(1);
    // The id "chap2_2" is written in capitals in both the url and the image path, though tell()
    // was given it in small letters.
    const Json story = {{"url", "http://stories.example/og.php?og=CHAP2_2"},
                        {"type", "plumwick:level"},
                        {"title", translate("OG_LEVEL_TITLE", {{"[VALUE]", 17}})},
                        {"image", {{"url", "opengraph/CHAP2_2.jpg"}}},
                        {"description", translate("OG_LEVEL_DESC")}};
    ASSERT_THAT(valuesOf("social.graph", "path"), ElementsAre("me/plumwick:complete"));
    EXPECT_EQ(calls("social.graph")[0]["parameters"],
              Json({{"level", {{"og", story}}}, {"fb:explicitly_shared", 1}}));

    // Permission is there now, so a story that isn't explicitly shared is posted at once. Its
    // parameters hold a single entry, as the mark for explicit sharing is left out.
    tell("use", "special_item", "specialitem_canon");
    Json posted = calls("social.graph").back()["parameters"];
    EXPECT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted["special_item"]["og"]["title"], translate("SPECIALITEM_CANON_TITLE"));

    game->setNetwork(NetworkType::NONE);
    tell("unlock", "chapter", "chap2");
    // Still the two from before, chap2_2 and the cannon: a story told offline is not posted.
    EXPECT_EQ(calls("social.graph").size(), 2U);
}

TEST_F(SocialNetworkTest, ASecondStoryDropsTheOneThatWaits)
{
    launch();
    logIn();
    forget();
    // Both stories ask for the same permission, and the second clears the first from the wait
    // without being kept itself. The player does grant the permission, but there is then nothing
    // left to post.
    tell("complete", "level", "chap1_1", true);
    tell("complete", "level", "chap1_2", true);
    awaitAndTap("sheet/sheet_accept");
    frames(3);
    EXPECT_TRUE(social().checkPermission("publish_actions"));
    EXPECT_FALSE(shows("sheet"));
    EXPECT_THAT(calls("social.graph"), IsEmpty());
}

TEST_F(SocialNetworkTest, RepliesOfAnyShapeDoNoHarm)
{
    // The game is launched seven times here, once up front and once for each reply. A rating sheet
    // coming up at one of the launches would stand in the way of the map.
    options.configuration["sandbox.rating"] = "absent";
    launch();
    logIn();
    for (const char* reply :
         {"{", "7", "null", "[[]]", R"({"data": 1, "id": [], "picture": {"data": {"url": 3}}})",
          R"({"data": [null, 1, {"user": 2}, {"score": 1e99, "user": {"first_name": {}}}]})"}) {
        SCOPED_TRACE(reply);
        restart();
        for (const char* path : {"me/", "me/invitable_friends", "42/scores"}) {
            // Set between restart() and launch(), because the launch restores the log-in, and with
            // it come these three requests. The replies range from broken text through wrong outer
            // types to wrong types inside the right fields, and a score of 1e99 that fits no
            // integer.
            SandboxScript::current().replies[path] = reply;
        }
        const Json save = savedFile();
        launch();
        openMapWithoutTutorials();
        EXPECT_EQ(savedFile(), save);
    }
}

TEST_F(SocialNetworkTest, AHugeReplyIsNeitherKeptNorSaved)
{
    launch();
    auto& replies = SandboxScript::current().replies;
    // A name of a million letters is not cut short but refused, so the save holds the default
    // player name. The list of 50,000 friends is cut instead, and its first check is that 2,000
    // remain.
    replies["me/"] = toJsonText({{"id", "7"}, {"first_name", std::string(1'000'000, 'a')}});
    replies["me/invitable_friends"] = toJsonText({{"data", Json(50'000, Json{{"first_name", "Al"}})}});
    testing::internal::CaptureStderr();
    logIn();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "to have no picture is no fault";

    turn([] { player().saveMyData(); });
    EXPECT_EQ(savedFile()["data"]["profile"]["firstname"], translate("COMMON_NAME_PLAYER"));
    EXPECT_EQ(player().getProfile().friendsNotPlayers->size(), 2000U);
}

TEST_F(SocialNetworkTest, SlowPicturesHoldUpNothingAndFindNobodyOnceTheirPopupHasGone)
{
    using namespace std::chrono_literals;
    TestServer server;
    const std::string png = app().platform().images.encodePng(Image(8, 8));
    // One second is short enough to see the picture arrive within the test; one hour means that it
    // stays outstanding to the end.
    server.serve("/late.png", {.body = png, .delay = 1s});
    server.serve("/never.png", {.body = png, .delay = 1h});
    const auto person = [&server](const char* id, const char* path) {
        return Json{
            {"id", id}, {"first_name", "Al"}, {"picture", {{"data", {{"url", server.host() + path}}}}}};
    };
    launch();
    auto& replies = SandboxScript::current().replies;
    replies["me/"] = toJsonText(person("1", "/never.png"));
    replies["me/invitable_friends"] = toJsonText({{"data", {person("2", "/late.png")}}});
    replies["42/scores"] = toJsonText({{"data", {{{"score", 2}, {"user", person("3", "/never.png")}}}}});
    // Has to come before logIn(), so that frames go on while pictures are outstanding. Waiting for
    // the one that takes an hour would stop the game.
    game->setWaitsForRequests(false);
    logIn();
    turn([] { player().harvestDailyBonus(); });
    openMapWithoutTutorials();
    // The friend with a score of 2 is on the map although the picture is still on its way.
    EXPECT_TRUE(shows("map_friends_2"));
    tap("marker_1");
    await("FRIEND_CONTAINER");
    // The friend popup has been opened and is left again before its picture arrives, which sets up
    // the case under test.
    awaitAndTap("POPUP_INTRO_EXTRO/bt_close");

    const Json save = savedFile();
    const CResourceManager& resources = CResourceManager::getInstance();
    const LoadedFile* late = resources.getLoader(resources.getIDFromURL(server.host() + "/late.png").value());
    // Makes sure that the picture is in fact still missing once the popup has gone; otherwise the
    // checks below would prove nothing.
    ASSERT_EQ(late->picture, nullptr);
    // The server's delay runs in real time, so the loop really sleeps between its looks at the
    // file.
    ASSERT_TRUE(waitUntil([late] {
        std::this_thread::sleep_for(20ms);
        return late->picture != nullptr;
    }));
    EXPECT_FALSE(shows("FRIEND_CONTAINER"));
    EXPECT_EQ(savedFile(), save);
}

TEST_F(SocialNetworkTest, PicturesComeOnlyFromTheWebAndNamesArePlainText)
{
    TestServer server;
    server.serve("/text.png", {"no picture"});
    // The addresses are judged by their form, not by what they deliver: the first two are kept
    // though one holds text and the other doesn't exist. The sandbox picture is kept only when
    // written directly, not by way of "..".
    const Texts addresses{server.host() + "/text.png", server.host() + "/missing.png",
                          "sandbox/101.png",           "file:///etc/passwd",
                          "save/save_new_user.txt",    "sandbox/../sandbox/101.png"};
    Json friends;
    for (const std::string& address : addresses) {
        friends["data"].push_back(
            {{"id", "1"}, {"first_name", "<b>Al</b>"}, {"picture", {{"data", {{"url", address}}}}}});
    }
    launch();
    SandboxScript::current().replies["me/invitable_friends"] = toJsonText(friends);
    logIn();

    Texts kept;
    for (const CSaveFriend& person : *player().getProfile().friendsNotPlayers) {
        kept.push_back(person.pictLarge);
    }
    // A refused address is emptied but its friend stays in the list, so six replies give six
    // friends, even though they all have the same id.
    EXPECT_THAT(kept, ElementsAre(addresses[0], addresses[1], addresses[2], "", "", ""));

    turn([] { player().harvestDailyBonus(); });
    openMapWithoutTutorials();
    tap("marker_1");
    await("FRIEND_CONTAINER");
    EXPECT_EQ(textOf("FRIEND_CONTAINER/name_txt"), "<b>Al</b>");
    // Only two of the six addresses lead to the server, and each of them is requested just once.
    EXPECT_EQ(server.received().size(), 2U);
}

TEST_F(SocialNetworkTest, ASavedPictureAddressIsVettedAsAReplyIs)
{
    launch();
    // The fourth address shows that a movie is refused even on the web, and that a query after its
    // name doesn't hide the ending.
    const Texts addresses{"https://pictures.example/ada.png",
                          SANDBOX_PLAYER.pictureAddress(),
                          "resource/master/resource/graph/POPUPS.movie",
                          "https://pictures.example/popups.movie?v=2",
                          "save/save_new_user.txt",
                          "file:///etc/passwd"};
    Texts kept;
    for (const std::string& address : addresses) {
        // Built straight from saved data, without a reply from the network, so this way in has to
        // apply the check by itself, and to both picture fields alike.
        const CSaveProfile profile = CSaveProfile::fromObject({{"picture", address}, {"pic_large", address}});
        kept.push_back(profile.picture);
        EXPECT_EQ(profile.pictureLarge, profile.picture) << address;
    }
    EXPECT_THAT(kept, ElementsAre(addresses[0], addresses[1], "", "", "", ""));
}

TEST_F(SocialNetworkTest, TheConnectionRewardShowsItsNumberEvenWhereTheDictionaryHasSuchAKey)
{
    launch();
    turn([] {
        CDictionaryManager::getInstance().addContent(
            XmlDocument(R"(<dico><elt id="20">twenty</elt></dico>)").root(), CDictionaryManager::CONTENT_XML,
            Settings::current().commonDictionary());
    });
    // Confirms that the key "20" is really in force. Without it, a reward text sent through
    // translate() would come out as "20" all the same and the test would pass for nothing.
    ASSERT_EQ(translate("20"), "twenty");
    // Going to the map and back opens the menu again after the key was added, so its reward text
    // is made with the changed dictionary.
    turn([] { player().harvestDailyBonus(); });
    openMapWithoutTutorials();
    tap("MAP/bt_settings");
    awaitAndTap("bt_back_menu");
    await("MENU");
    EXPECT_EQ(textOf("MENU/fb_reward/txt"), "20");

    tap("MENU/bt_fb");
    awaitAndTap("sheet/sheet_accept");
    awaitAndTap("POPUP_CONNECTION/bt_close");
    await("POPUP_PURCHASE");
    EXPECT_EQ(textOf("POPUP_PURCHASE/product_quantity"), "20");
}

TEST_F(SocialNetworkTest, APictureFromTheWebIsNeverAMovieOrHuge)
{
    TestServer server;
    // 1024 by 1024 is still accepted, and one more column is too many, so the pair marks the limit
    // exactly.
    server.serve("/face.png", {app().platform().images.encodePng(Image(1024, 1024))});
    server.serve("/huge.png", {app().platform().images.encodePng(Image(1025, 1024))});
    // A real movie is served, so it can't be turned down merely for being damaged.
    server.serve("/face.movie", {app().packedFiles().read("resource/master/resource/graph/SHEETS.movie")});
    launch();

    Texts loaded;
    for (const std::string path : {"/face.png", "/huge.png", "/face.movie"}) {
        const auto picture =
            CImageFromUrl::fromFile(server.host() + path, CResourceManager::CURRENT_DOMAIN, false);
        // The path is captured by value because the listener runs in later frames. The picture
        // itself is held by the local until those frames are over.
        picture->listen(EventGame::LOADED, this, [&loaded, path] { loaded.push_back(path); });
        frames(3);
    }
    EXPECT_THAT(loaded, ElementsAre("/face.png"));
    // The movie's definitions must not have been registered either; a missing LOADED event alone
    // wouldn't show that.
    EXPECT_FALSE(CResourceManager::getInstance().getDefinition("SHEET_DIALOG"));
}

} // namespace
} // namespace plumwick
