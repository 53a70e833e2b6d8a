/*
 * Plays through the level popups by taps, with scripted outside services and a local server that
 * receives the tracker's forms. A test usually logs in, hands over a friends list, opens a popup
 * and then reads what the strip shows and which calls went out. The log of calls is used up by
 * reading it, so each check covers only what happened since the previous one. A login can be
 * followed by notices, which the helpers close before the test goes on.
 */
#include "client/controller/CCtrlMyData.h"
#include "client/controller/popup/CCtrlPopupExtro.h"
#include "client/controller/popup/CCtrlPopupIntro.h"
#include "client/controller/popup/CCtrlPopupSolution.h"
#include "client/data/CScoreClient.h"
#include "client/services/CFacebookManager.h"
#include "runtime/display/TextField.h"
#include "runtime/io/Json.h"
#include "runtime/platform/System.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "support/LevelPopupTest.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The level popups with the sandbox's social network behind them.
class ConnectedPopupsTest : public LevelPopupTest {
protected:
    ConnectedPopupsTest()
    {
        // The options are filled in here so that they are in place before a test body opens its
        // first popup. The tracker's host can already be read, because members are constructed
        // before the constructor body runs.
        options.services = Options::ServiceSet::SANDBOX;
        options.configuration["trackerHost"] = m_tracker.host();
    }

    void openIntro() { open<CCtrlPopupIntro>(level(PLAIN_LEVEL)); }

    void logIn()
    {
        turn([] { CFacebookManager::getInstance().loginFacebook(); });
        awaitAndTap("sheet_accept");
        closeNotices();
    }

    // Looks for each notice only after a full entrance has passed, the connection notice first and
    // the purchase notice after it. A notice that did not come is skipped, so this can also be
    // called when neither is expected.
    void closeNotices()
    {
        // The loop variable is a std::string rather than a literal so that the path can be joined
        // with + below.
        for (const std::string notice : {"POPUP_CONNECTION", "POPUP_PURCHASE"}) {
            frames(ENTRANCE_FRAMES);
            if (shows(notice)) {
                tap(notice + "/bt_close");
            }
        }
    }

    // Friends without pictures, as an answer of the social network.
    void receiveFriends(const std::vector<std::string>& names)
    {
        Json reply{{"data", Json::array()}};
        for (const std::string& name : names) {
            // The id repeats the name, which lets a test recognise the invited friend by name in
            // the details of the call.
            reply["data"].push_back({{"id", name}, {"first_name", name}});
        }
        turn([&] { player().getProfile().parseInvitableFriends(reply); });
    }

    // Needs an open popup whose strip exists, since the result of find is used unchecked. The same
    // holds for row, which counts from 0 and unwraps the first child of the list's entry.
    const Container& list() const { return *find("friends_list")->asContainer(); }
    const Container& row(int index) const
    {
        return *list().childAt(index).asContainer()->childAt(0).asContainer();
    }

    // The details of the calls to outside services whose name holds that word.
    std::vector<std::string> serviceCalls(const std::string& word)
    {
        frames(5);
        std::vector<std::string> calls;
        // Reading takes the whole "service" log, so calls whose name does not match are dropped
        // here and a later call with another word will not find them.
        for (const auto& call : sent("service")) {
            if (call.name.find(word) != std::string::npos) {
                calls.push_back(call.details);
            }
        }
        return calls;
    }

    // The forms posted to the tracker since it was last asked.
    std::vector<std::string> trackerPosts()
    {
        frames(5);
        std::vector<std::string> posts;
        for (const auto& request : sent("http")) {
            posts.push_back(request.details);
        }
        return posts;
    }

private:
    TestServer m_tracker;
};

// The popup is opened once and stays open through a cancelled and an accepted login, so the strip
// has to fill in place.
TEST_F(ConnectedPopupsTest, ConnectingFillsTheStripWithinTheSamePopup)
{
    openIntro();
    EXPECT_EQ(textOf("leaderboard/fb_reward/txt"), "20");
    EXPECT_FALSE(shows("leaderboard_txt"));
    tap("leaderboard/bt_fb");
    awaitAndTap("sheet_cancel");
    frames(ENTRANCE_FRAMES);
    tap("leaderboard/bt_fb");
    awaitAndTap("sheet_accept");
    closeNotices();
    shot("strip-friends");

    EXPECT_FALSE(shows("leaderboard/bt_fb") || shows("leaderboard/fb_reward") ||
                 shows("leaderboard/loading"));
    EXPECT_TRUE(shows("leaderboard_txt"));
    // This must be an ASSERT, because the next line reaches for the ninth row and must not run
    // when there are fewer.
    ASSERT_EQ(list().childCount(), 9);
    EXPECT_EQ(row(8).clip("friend_icon.friend_img").childAt(0).width(), 80);
    // The connect button was tapped twice, but only the login that was accepted may leave a
    // record.
    EXPECT_THAT(trackerPosts(), Contains(HasSubstr("LEADERBOARD")).Times(1));

    // After a logout the connect button returns while the reward does not, as it was already
    // earned by the first connection.
    turn([] { CFacebookManager::getInstance().logoutFacebook(); });
    closeNotices();
    openIntro();
    EXPECT_TRUE(shows("leaderboard/bt_fb"));
    EXPECT_FALSE(shows("leaderboard/fb_reward"));
}

// One step moves the list by 180. Five friends end at -360, two steps along, so three rows fit in
// the window, and a list of three or fewer needs no arrows.
TEST_F(ConnectedPopupsTest, ArrowsSlideByOneFriendAndGoAtTheEnds)
{
    logIn();
    for (const auto& few : std::vector<std::vector<std::string>>{{}, {"Ann", "Bob", "Cy"}}) {
        receiveFriends(few);
        openIntro();
        EXPECT_EQ(list().childCount(), std::ssize(few));
        EXPECT_FALSE(shows("bt_arrow_left") || shows("bt_arrow_right") || shows("leaderboard/loading"));
    }

    // The names arrive in a different order from the one shown: the last becomes row 0. Markup and
    // a name that looks like a text key must both appear letter for letter.
    receiveFriends({"Eve", "dan", "COMMON_OK", "Bob", "<b>Ann</b>"});
    openIntro();
    EXPECT_EQ(row(0).text("name_txt").text(), "<b>Ann</b>");
    EXPECT_EQ(row(2).text("name_txt").text(), "COMMON_OK");
    // At -180 both arrows show, at 0 only the right one and at -360 only the left one.
    const std::vector<std::pair<std::string, int>> steps{
        {"bt_arrow_right", -180}, {"bt_arrow_right", -360}, {"bt_arrow_left", -180}, {"bt_arrow_left", 0}};
    for (const auto& [arrow, x] : steps) {
        tap(arrow);
        EXPECT_EQ(list().x(), x);
        EXPECT_EQ(shows("bt_arrow_left"), x != 0);
        EXPECT_EQ(shows("bt_arrow_right"), x != -360);
    }
}

TEST_F(ConnectedPopupsTest, EachFriendIsInvitedOnceAndOnlyWithANetwork)
{
    logIn();
    receiveFriends({"Ann", "Bob", "Cy", "Dan"});
    openIntro();
    tap(row(1).child("bt_invite"));
    awaitAndTap("sheet_accept");
    EXPECT_THAT(serviceCalls("invitation"), ElementsAre(HasSubstr("\"Bob\"")));
    EXPECT_FALSE(row(1).child("bt_invite").visible());
    EXPECT_TRUE(row(0).child("bt_invite").visible());

    // A row that has slid out of the window takes no taps where it lies.
    frames(ENTRANCE_FRAMES);
    tap("bt_arrow_right");
    shot("strip-slid");
    // The bounds are read after the slide, so the tap falls where the button of row 0 lies now,
    // just inside its top left corner.
    const Rect hidden = row(0).child("bt_invite").stageBounds();
    game->tap({hidden.x + 10, hidden.y + 1});
    EXPECT_THAT(serviceCalls("invitation"), IsEmpty());

    game->setNetwork(NetworkType::NONE);
    // After one step rows 1 to 3 are in the window, so this row can be tapped and only the lack of
    // a network holds the invitation back.
    tap(row(2).child("bt_invite"));
    EXPECT_THAT(serviceCalls("invitation"), IsEmpty());
}

// The script must be set before the login, which then succeeds without access to the friends.
// Refusing the sheet once leaves the button usable, and granting it brings the nine rows into the
// popup already open.
TEST_F(ConnectedPopupsTest, AMissingPermissionIsAskedForUntilItIsGranted)
{
    SandboxScript::current().set("friends", SandboxScript::Behaviour::CANCEL);
    logIn();
    openIntro();
    shot("strip-permission");
    EXPECT_THAT(faultyTexts(), IsEmpty());
    tap("bt_permission");
    awaitAndTap("sheet_cancel");
    frames(ENTRANCE_FRAMES);

    tap("bt_permission");
    awaitAndTap("sheet_accept");
    await("leaderboard/FRIEND_CONTAINER");
    EXPECT_EQ(list().childCount(), 9);
    EXPECT_FALSE(shows("bt_permission"));
    EXPECT_EQ(textOf("txt_permission"), "");
}

// With the graph calls failing no list arrives by itself, so the strip keeps waiting until the
// test hands one over.
TEST_F(ConnectedPopupsTest, FriendsAreDrawnOnceAndNotAfterThePopupHasGone)
{
    SandboxScript::current().set("graph", SandboxScript::Behaviour::FAIL);
    logIn();
    openIntro();
    shot("strip-waiting");
    EXPECT_TRUE(shows("leaderboard/loading"));
    // Shared ownership keeps the old strip alive after its popup has been replaced, so that its
    // row count can still be read.
    const auto abandoned = find("leaderboard")->shared_from_this();

    openIntro();
    receiveFriends({"Ann"});
    // The second answer must not add to the first: the open strip holds one row, not two, and the
    // abandoned one stays at 0.
    receiveFriends({"Bob"});
    EXPECT_EQ(abandoned->asContainer()->clip("friends_list").childCount(), 0);
    EXPECT_EQ(list().childCount(), 1);
    EXPECT_FALSE(shows("leaderboard/loading"));
}

// The popup goes while the login sheet is still open. Accepting it connects the player all the
// same, but the record that the first test expects from a login inside the popup must not be sent.
TEST_F(ConnectedPopupsTest, ALogInThatEndsAfterThePopupHasGoneIsNotItsOwn)
{
    openIntro();
    tap("leaderboard/bt_fb");
    close();
    awaitAndTap("sheet_accept");
    EXPECT_THAT(trackerPosts(), Not(Contains(HasSubstr("LEADERBOARD"))));
    EXPECT_TRUE(CFacebookManager::getInstance().connected());
}

TEST_F(ConnectedPopupsTest, AConnectedPlayerCanShareEachWinOnce)
{
    logIn();
    // Assigning a whole new value resets every field that is not named, so nothing is left over
    // from an earlier play.
    CScoreClient::getInstance() = {.win = true};
    turn([] { player().saveScore(level(PLAIN_LEVEL)); });
    open<CCtrlPopupExtro>(level(PLAIN_LEVEL));
    shot("win-share");
    EXPECT_EQ(textOf("bt_continue_share/txt_2"), "& Share");
    tap("bt_continue");
    EXPECT_THAT(events, ElementsAre(EventClient::EXTRO_VIEW_FINISHED));
    // Continuing without sharing opens no sheet and does not use up the share, which is offered
    // again by the next popup.
    EXPECT_FALSE(shows("sheet"));

    open<CCtrlPopupExtro>(level(PLAIN_LEVEL));
    tap("bt_continue_share");
    // The popup finishes at once and does not wait for the sheet. The single event also shows that
    // the list starts anew with each popup.
    EXPECT_THAT(events, ElementsAre(EventClient::EXTRO_VIEW_FINISHED));
    awaitAndTap("sheet_accept");
    EXPECT_THAT(serviceCalls("graph"), Contains(HasSubstr(":complete")).Times(1));

    open<CCtrlPopupExtro>(level(PLAIN_LEVEL));
    EXPECT_EQ(textOf("bt_continue_share/txt_2"), "");
    EXPECT_EQ(textOf("bt_continue_share/txt_3"), "Continue");
}

TEST_F(ConnectedPopupsTest, PurchasesAreTracked)
{
    // Accepts a record in which the first digit after "fail" is a 1, whatever punctuation stands
    // between them.
    const auto oneFailure = testing::ContainsRegex("fail[^0-9]*1");
    // Enough for both purchases in turn: the solution takes 30, and the 15 left is exactly the
    // price of skipping the level.
    setCash(45);
    open<CCtrlPopupSolution>(level(PLAIN_LEVEL));
    tap("bt_buy_soluce");
    frames(ENTRANCE_FRAMES);
    EXPECT_THAT(trackerPosts(), Contains(AllOf(HasSubstr("BUY_SOLUTION"), oneFailure)).Times(1));

    open<CCtrlPopupExtro>(level(PLAIN_LEVEL));
    tap("bt_skip_level");
    frames(ENTRANCE_FRAMES);
    // Kept in a variable because both checks below need the same batch, and a second read would
    // find the log emptied.
    const auto records = trackerPosts();
    EXPECT_THAT(records, Contains(AllOf(HasSubstr("BUY_LEVEL"), oneFailure)).Times(1));
    EXPECT_THAT(records, Contains(HasSubstr("BUY_BADGE_BASE")).Times(1));
}

} // namespace
} // namespace plumwick
