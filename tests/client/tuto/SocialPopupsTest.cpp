/*
 * Plays the invite, like and share steps of tutorials, and the social centre of the menu, against
 * the scripted sandbox services. A test sets how a service behaves before it logs in or starts a
 * step, then taps through popups and system sheets. Results are read from the outbox, the player's
 * cash and the count of endings. Reading the outbox also empties it, so several tests read it once
 * merely to drop what came before.
 */
#include "TutorialTest.h"
#include "client/controller/CCtrlMyData.h"
#include "client/services/CFacebookManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Input.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using Behaviour = SandboxScript::Behaviour;

const std::string INVITE = "<step type='popup' action='invite'><popup liaison='POPUP_INVITE'/></step>";
const std::string LIKE = "<step type='popup' action='like'><popup liaison='POPUP_LIKE'/></step>";
const std::string SHARE = "<step type='popup' action='share'><popup/></step>";

class SocialPopupsTest : public TutorialTest {
protected:
    static SandboxScript& script() { return SandboxScript::current(); }
    static int cash() { return CCtrlMyData::getInstance().hardCurrency(); }

    // Closes whichever notices a log-in or log-out has raised, and does nothing when there are
    // none. The purchase notice is looked for after the connection one has gone, so it is also
    // caught if it comes up only then.
    void closeNotices()
    {
        frames(ENTRANCE_FRAMES);
        for (const std::string notice : {"POPUP_CONNECTION", "POPUP_PURCHASE"}) {
            if (shows(notice)) {
                awaitAndTap(notice + "/bt_close");
                frames(ENTRANCE_FRAMES);
            }
        }
    }

    void logIn()
    {
        // Scripted to succeed, the log-in brings up no sheet that would have to be answered.
        script().set("login", Behaviour::SUCCEED);
        turn([] { CFacebookManager::getInstance().loginFacebook(); });
        closeNotices();
    }

    Clip& list() const { return dynamic_cast<Clip&>(*find("friendlist")); }
    // Rows count from 0 in the order of the list, wherever it is scrolled to. The clip to tap lies
    // two levels inside the list's child.
    Clip& row(int index) const
    {
        return *list().childAt(index).asContainer()->childAt(0).asContainer()->asClip();
    }
    // The tick is an animation that ends on its last frame, so let it finish before asking.
    bool looksTicked(int index) const { return row(index).clip("checkbox.checksign").isOnLastFrame(); }

    // Whom the confirm button's tap invites.
    std::string confirm()
    {
        // Drops earlier entries, so that the loop below sees what this tap sent. The result is ""
        // when no invitation went out.
        sent("service");
        tap("bt_confirm");
        frames(ENTRANCE_FRAMES);
        for (const Outbox::Entry& entry : sent("service")) {
            if (entry.name == "social.invitation") {
                return Json::parse(entry.details).value("recipients", "");
            }
        }
        return "";
    }

    // The distances are measured from the starting point and do not add up: {1, 4} moves to 1 and
    // then to 4 below it. The finger may lift somewhere else entirely.
    void drag(Point from, std::initializer_list<double> distances, Point liftAt)
    {
        Input& input = app().input();
        input.down(from);
        for (const double distance : distances) {
            input.move({from.x, from.y + distance});
        }
        input.up(liftAt);
    }
};

TEST_F(SocialPopupsTest, TheInviteStepOffersALogInWithItsRewardOnlyTheFirstTime)
{
    play(INVITE);
    EXPECT_EQ(textOf("POPUP_FB_INCENTIVE/fb_reward/txt"), "20");
    tap("POPUP_FB_INCENTIVE/bt_valid");
    awaitAndTap("sheet_cancel");
    awaitGone("sheet");
    // Refusing the sheet keeps the popup open and the step unfinished, so the same button can be
    // tapped again.
    EXPECT_EQ(endings, 0);

    tap("POPUP_FB_INCENTIVE/bt_valid");
    awaitAndTap("sheet_accept");
    awaitGone("POPUP_FB_INCENTIVE");
    EXPECT_EQ(endings, 1);
    // The connection's own record, and one of the popup's for its two taps.
    EXPECT_THAT(records(), Contains("FB/CONNEXION/CONNECTED").Times(2));

    // Logged out, the invite step offers the log-in again, but the reward went with the first
    // connection and is no longer shown.
    turn([] { CFacebookManager::getInstance().logoutFacebook(); });
    closeNotices();
    play(INVITE);
    EXPECT_TRUE(shows("POPUP_FB_INCENTIVE"));
    EXPECT_FALSE(shows("fb_reward"));
}

TEST_F(SocialPopupsTest, TheLikePopupOpensThePageOnlyWithANetwork)
{
    play(LIKE);
    game->setNetwork(NetworkType::NONE);
    // Without a network the tap raises the connection notice instead of opening the page, and the
    // step goes on waiting.
    tap("POPUP_LIKE/bt_valid");
    frames(ENTRANCE_FRAMES);
    shot("like-offline");
    EXPECT_FALSE(CFacebookManager::getInstance().clickLike);
    tap("POPUP_CONNECTION/bt_close");
    EXPECT_FALSE(shows("POPUP_CONNECTION"));
    EXPECT_EQ(endings, 0);

    game->setNetwork(NetworkType::WIFI);
    tap("POPUP_LIKE/bt_valid");
    EXPECT_TRUE(CFacebookManager::getInstance().clickLike);
    EXPECT_EQ(endings, 1);
    // Both taps are tracked, the offline one included.
    EXPECT_EQ(records(), Texts(2, "LIKE/INCENTIVE/CLICK"));
}

TEST_F(SocialPopupsTest, TheSocialCentreStaysOpenUnderWhatItsButtonsStart)
{
    logIn();
    // Discards the records of the log-in, so that the comparison below sees those of the social
    // centre alone.
    records();
    awaitAndTap("MENU/bt_invite");
    await("POPUP_SHARE_INVITE");
    EXPECT_EQ(records(), Texts{"SOCIAL CENTER/OPEN/"});
    for (const auto& [button, action] : {std::pair{"bt_fb", "INVITE_FB"},
                                         {"bt_twitter", "TWITTER"},
                                         {"bt_mail", "MAIL"},
                                         {"bt_sms", "SMS"}}) {
        // Each sheet is refused in turn; the next round finds its button only because the centre
        // has stayed open.
        tap(std::string("share_graph/") + button);
        EXPECT_EQ(records(), Texts{std::string("SOCIAL CENTER/") + action + "/CLICK"});
        awaitAndTap("sheet_cancel");
        awaitGone("sheet");
    }
    tap("POPUP_SHARE_INVITE/bt_close");
    EXPECT_FALSE(shows("POPUP_SHARE_INVITE"));
}

TEST_F(SocialPopupsTest, TheSocialCentreOfATutorialHasNoCategoryAndHidesWhatTheDeviceLacks)
{
    script().set("sms", Behaviour::ABSENT);
    play(SHARE);
    shot("share-without-sms");
    // Category and label are both empty here, where the centre opened from the menu names its
    // category.
    EXPECT_EQ(records(), Texts{"/SHOW/"});
    EXPECT_FALSE(shows("bt_sms"));
    EXPECT_EQ(passTutorials(*game), 1);
    EXPECT_EQ(endings, 1);
}

TEST_F(SocialPopupsTest, WhatATutorialsSocialCentreStartsIsPostedWithoutACategory)
{
    const TestServer tracker;
    // The configuration is read at launch, so the game is started again before anything is
    // tracked. The server is declared first and outlives the posts sent to it.
    options.configuration["trackerHost"] = tracker.host();
    relaunch();
    logIn();
    play(SHARE);
    // Empties the outbox of the posts made by the log-in and by opening the centre, which would
    // upset the count of two per button.
    sent("http");
    for (const std::string button : {"bt_fb", "bt_twitter", "bt_mail", "bt_sms"}) {
        tap("share_graph/" + button);
        awaitAndTap("sheet_accept");
        awaitGone("sheet");
        frames(ENTRANCE_FRAMES);
        // The tap and the completed share.
        const auto posts = sent("http");
        EXPECT_EQ(posts.size(), 2U) << button;
        for (const Outbox::Entry& post : posts) {
            // A post may be written as JSON or as a form, so the missing category is looked for in
            // both spellings.
            EXPECT_THAT(post.details, AllOf(HasSubstr("d2"), Not(HasSubstr("d1\"")), Not(HasSubstr("d1="))));
        }
    }
}

TEST_F(SocialPopupsTest, InvitingEveryListedFriendEarnsTheReward)
{
    logIn();
    const int cashBefore = cash();
    play(INVITE);
    shot("picker");
    // The rows start ticked, so this tap leaves one friend out, and the invitation earns nothing.
    tap(row(1));
    EXPECT_NE(confirm(), "");
    tap("sheet_accept");
    awaitGone("POPUP_INVITE");
    EXPECT_EQ(cash(), cashBefore);

    play(INVITE);
    // A refused sheet sends no invitation and leaves the picker open. The second attempt is
    // accepted with all rows ticked and pays 5, once.
    confirm();
    tap("sheet_cancel");
    awaitGone("sheet");
    confirm();
    tap("sheet_accept");
    awaitGone("POPUP_INVITE");
    EXPECT_EQ(cash(), cashBefore + 5);
    EXPECT_EQ(endings, 2);
}

TEST_F(SocialPopupsTest, ThePickerInvitesTheTickedRowsInTheirOrder)
{
    logIn();
    play(INVITE);
    tap("checkbox_all");
    frames(ENTRANCE_FRAMES);
    shot("picker-unticked");
    // With nobody ticked the button invites no one and the picker stays.
    EXPECT_EQ(confirm(), "");
    EXPECT_TRUE(shows("POPUP_INVITE"));

    // Row 2 is ticked before row 0, yet the recipients come out in list order: "101,103". Row 1 is
    // ticked and unticked again, so 102 is missing.
    tap(row(2));
    tap(row(0));
    tap(row(1));
    // While its tick is still being drawn.
    frames(3);
    tap(row(1));
    frames(ENTRANCE_FRAMES);
    EXPECT_TRUE(looksTicked(0));
    EXPECT_FALSE(looksTicked(1));
    EXPECT_EQ(confirm(), "101,103");
}

TEST_F(SocialPopupsTest, ThePickerScrollsWithinItsEnds)
{
    logIn();
    play(INVITE);
    // The list can move up by as much as its height exceeds 450; the test needs some such room.
    const double hidden = list().height() - 450;
    ASSERT_GT(hidden, 0);
    const DisplayObject& thumb = *find("scroller");
    const double top = thumb.y();
    const Point outsideThePanel{5, 5};
    // Taken before any scrolling and kept as a fixed point on the stage, whichever row lies under
    // it later.
    const Point onARow = row(4).stageBounds().centre();

    drag(onARow, {1, 4}, outsideThePanel);
    EXPECT_DOUBLE_EQ(thumb.y(), top + 60);
    // Thumb and list move in proportion. With the thumb 60 below its top, the list has gone 60 /
    // (415 - top) of its hidden height, and at 415 it shows its end.
    EXPECT_DOUBLE_EQ(list().y(), -60 * hidden / (415 - top));

    // The first drag is over, and none begins beside the list.
    drag(find("txt_all")->stageBounds().centre(), {0, 10}, outsideThePanel);
    EXPECT_DOUBLE_EQ(thumb.y(), top + 60);

    drag(thumb.stageBounds().centre(), {0, 100}, outsideThePanel);
    EXPECT_DOUBLE_EQ(thumb.y(), 415);
    EXPECT_DOUBLE_EQ(list().y(), -hidden);
    const int last = list().childCount() - 1;
    // The last row is within reach only now. The tap unticks it, so rows still answer after the
    // drags.
    tap(row(last));
    frames(ENTRANCE_FRAMES);
    shot("picker-scrolled");
    EXPECT_FALSE(looksTicked(last));

    drag(onARow, {0, -100}, outsideThePanel);
    EXPECT_DOUBLE_EQ(list().y(), 0);
}

TEST_F(SocialPopupsTest, ThePickerAsksForTheFriendsPermissionUntilItIsGranted)
{
    script().set("friends", Behaviour::ABSENT);
    logIn();
    play(INVITE);
    shot("picker-permission");
    EXPECT_FALSE(shows("bt_confirm"));
    // The refusal comes first: the permission button must still be there for the second round,
    // where it is granted and the rows load.
    for (const char* answer : {"sheet_cancel", "sheet_accept"}) {
        tap("bt_permission");
        awaitAndTap(answer);
        awaitGone("sheet");
    }
    await("CONTAINER_FRIEND_1");
    EXPECT_FALSE(shows("bt_permission"));
    EXPECT_FALSE(shows("friendlist_cont/loading"));
    EXPECT_EQ(textOf("txt_empty"), "");
}

TEST_F(SocialPopupsTest, AnEmptyPickerClosesByItsGreyButtonAndAWaitingOneByALogOut)
{
    script().replies["me/invitable_friends"] = R"({"data": []})";
    logIn();
    play(INVITE);
    shot("picker-empty");
    EXPECT_NE(textOf("txt_empty"), "");
    // An empty list differs from an unticked one: the same button invites nobody but closes the
    // picker and ends the step.
    EXPECT_EQ(confirm(), "");
    EXPECT_EQ(endings, 1);

    // Forgetting the friends makes the picker wait for a new answer, and logging out during that
    // wait must close it and end the tutorial.
    CCtrlMyData::getInstance().getProfile().friendsNotPlayers.reset();
    play(INVITE);
    EXPECT_TRUE(shows("friendlist_cont/loading"));
    turn([] { CFacebookManager::getInstance().logoutFacebook(); });
    awaitGone("POPUP_INVITE");
    EXPECT_EQ(endings, 2);
}

} // namespace
} // namespace plumwick
