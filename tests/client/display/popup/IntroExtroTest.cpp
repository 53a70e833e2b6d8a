/*
 * Checks the popups before and after a level: goals, medals, marks for missed goals, and the event
 * that tells the owner what the player chose. Most tests put a play into the shared score, let the
 * rewards be applied to the level and open the result popup on top of that. The medals come in one
 * after another, so the number of frames passed decides what a check sees. Once a button has
 * decided, the tests expect further taps to change nothing.
 */
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/controller/popup/CCtrlPopupExtro.h"
#include "client/controller/popup/CCtrlPopupIntro.h"
#include "client/data/CScoreClient.h"
#include "support/LevelPopupTest.h"

namespace plumwick {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class IntroExtroTest : public LevelPopupTest {
protected:
    // The numbers of the medals that show their icon, such as "13".
    std::string medalsShown() const
    {
        std::string numbers;
        for (const std::string number : {"1", "2", "3"}) {
            numbers += shows("POPUP_INTRO_EXTRO/medal_" + number + "/medal_icon") ? number : "";
        }
        return numbers;
    }

    // The order matters: applyRewards is given only the level, so the play must already be in the
    // shared score, and the popup must find the rewards applied. Passing 0 frames shows the popup
    // as it stands right after opening, before the later medals.
    void openResult(int story, const CScoreClient& play, int framesToPass = ENTRANCE_FRAMES)
    {
        CScoreClient::getInstance() = play;
        turn([&] { CRewardManager::getInstance().applyRewards(level(story)); });
        open<CCtrlPopupExtro>(level(story), framesToPass);
    }

    // Two hits are within the plain level's limit of 6 clicks, so one such play earns all three
    // medals.
    static constexpr CScoreClient PERFECT_WIN{.win = true, .hits = 2};
    static constexpr CScoreClient LOCKED_BOARD{.gameLocked = true};
};

TEST_F(IntroExtroTest, TheIntroShowsTheGoalsAndTheBadgesOwned)
{
    // A badge for the hits lights the third medal alone, hence "3" below.
    grant(Constants::TYPE_BADGE_HIT, "chap1_1");
    open<CCtrlPopupIntro>(level(PLAIN_LEVEL));
    EXPECT_EQ(textOf("header_cont/txt"), "Level 1");
    EXPECT_EQ(textOf("objective_1/txt"), "Clear the board");
    EXPECT_FALSE(shows("objective_plus"));
    EXPECT_EQ(medalsShown(), "3");
    EXPECT_EQ(frameOf("medal_3/medal_icon"), 3);
    EXPECT_EQ(textOf("medal_3/txt"), "6 Clicks max");

    open<CCtrlPopupIntro>(level(WALL_LEVEL));
    EXPECT_FALSE(shows("objective_1"));
    EXPECT_TRUE(shows("objective_plus"));
    EXPECT_EQ(textOf("objective_3/txt"), "Walls to destroy: 2");
    EXPECT_EQ(medalsShown(), "");
}

// The first tap on play decides, so the second one and the close button add no event.
TEST_F(IntroExtroTest, PlayLeavesTheClosingToTheOwnerAndCloseDoesNot)
{
    open<CCtrlPopupIntro>(level(PLAIN_LEVEL));
    tap("POPUP_INTRO_EXTRO/bt_play");
    tap("POPUP_INTRO_EXTRO/bt_play");
    tap("POPUP_INTRO_EXTRO/bt_close");
    EXPECT_THAT(events, ElementsAre(EventGame::PLAY_GAME));

    open<CCtrlPopupIntro>(level(PLAIN_LEVEL));
    tap("POPUP_INTRO_EXTRO/bt_close");
    EXPECT_THAT(events, ElementsAre(EventClient::INTRO_VIEW_FINISHED));
    // The log covers the second popup only, as the opening sound appears once. Closing the intro
    // adds no closing sound, unlike the result popup.
    EXPECT_THAT(sentNames("sound"), ElementsAre("gui_objectif_open", CLICK));
}

TEST_F(IntroExtroTest, TheSolutionsTickFollowsItsSwitchHoweverFastTheTaps)
{
    // A reference, so each read below sees the current state of the switch in the shared score.
    const bool& active = CScoreClient::getInstance().solutionActived;
    grant(Constants::TYPE_SOLUTION, "chap1_1");
    open<CCtrlPopupIntro>(level(PLAIN_LEVEL));
    EXPECT_TRUE(active);
    for (const int taps : {1, 2, 1, 3, 1}) {
        // Worked out before the taps, because they change the switch. An odd number flips it:
        // starting from on, the runs 1, 2, 1, 3, 1 end at off, off, on, off, on.
        const bool expected = active != (taps % 2 == 1);
        for (int i = 0; i < taps; ++i) {
            // Taps alternate between the box and the button beside it, two frames apart, as both
            // must drive the same switch. The tick is read only after 15 further frames, when it
            // has come to rest.
            tap(i % 2 == 0 ? "bt_soluce/checkbox" : "bt_soluce/bt_soluce");
            frames(2);
        }
        frames(15);
        EXPECT_EQ(active, expected);
        EXPECT_EQ(frameOf("checksign"), expected ? 10 : 4);
    }

    // The loop leaves the switch on, so this shows that opening a level whose solution is not
    // owned turns it off.
    open<CCtrlPopupIntro>(level(2));
    EXPECT_FALSE(active);
    EXPECT_FALSE(shows("bt_soluce"));
}

TEST_F(IntroExtroTest, NewMedalsAreAwardedFiveFramesApart)
{
    // With 0 frames passed the first medal is already there. Four more frames change nothing and
    // the fifth brings the next one.
    openResult(PLAIN_LEVEL, PERFECT_WIN, 0);
    for (const char* expected : {"1", "12", "123"}) {
        EXPECT_EQ(medalsShown(), expected);
        frames(4);
        EXPECT_EQ(medalsShown(), expected);
        frames(1);
    }
    const auto medalSound = AnyOf("sfx_win_medal_1", "sfx_win_medal_2");
    // The first medal sounds before the popup's own opening sound, because it is awarded during
    // the opening itself. Either of two sounds may be used for a medal.
    EXPECT_THAT(sentNames("sound"), ElementsAre(medalSound, "gui_objectif_open", medalSound, medalSound));
    EXPECT_EQ(markOf("objective_1"), "check");
}

TEST_F(IntroExtroTest, OnlyThisPlaysMedalsAreAnimated)
{
    // 99 hits miss the limit of 6, so this win earns the first two medals and leaves the third for
    // the next play.
    openResult(PLAIN_LEVEL, {.win = true, .hits = 99});
    EXPECT_EQ(medalsShown(), "12");

    openResult(PLAIN_LEVEL, PERFECT_WIN, 0);
    EXPECT_EQ(medalsShown(), "123");
    // Medal 1 was owned before and rests on its first frame, while the new medal 3 has already
    // started to move.
    EXPECT_EQ(frameOf("POPUP_INTRO_EXTRO/medal_1"), 1);
    EXPECT_EQ(frameOf("POPUP_INTRO_EXTRO/medal_3"), 2);
}

TEST_F(IntroExtroTest, AWinContinuesOrAsksForOneReplay)
{
    openResult(PLAIN_LEVEL, PERFECT_WIN);
    EXPECT_EQ(textOf("bt_continue_share/txt_3"), "Continue");
    // Drops the sounds of the opening, so that the list below holds only those of the tap.
    sent("sound");
    tap("bt_continue_share");
    EXPECT_THAT(events, ElementsAre(EventClient::EXTRO_VIEW_FINISHED));
    EXPECT_THAT(sentNames("sound"), ElementsAre(CLICK, "gui_objectif_close"));

    openResult(PLAIN_LEVEL, PERFECT_WIN);
    tap("bt_replay");
    tap("bt_replay");
    tap("bt_continue_share");
    EXPECT_THAT(events, ElementsAre(EventGame::REPLAY_GAME));
}

TEST_F(IntroExtroTest, AWinClosedAtOnceAwardsNoMoreMedals)
{
    // After one frame two medals are still due, at five and ten frames. The 30 frames after
    // closing would be enough for both to sound.
    openResult(PLAIN_LEVEL, PERFECT_WIN, 1);
    close();
    frames(30);
    EXPECT_THAT(sentNames("sound"), IsEmpty());
}

TEST_F(IntroExtroTest, ALossMarksTheGoalsThatWereMissed)
{
    struct Case {
        int story;
        CScoreClient play;
        std::string marks;
    };
    // The marks are listed by slot, and an empty entry means a slot without one. The plain level
    // uses slot 1, the others slots 2 and 3. With one of two walls destroyed slot 2 is still
    // checked, while an exploded bomb fails both slots.
    const std::vector<Case> cases{
        {PLAIN_LEVEL, LOCKED_BOARD, "fail,,"},
        {BOMB_LEVEL, {.bombExplosed = true}, ",fail,fail"},
        {BOMB_LEVEL, LOCKED_BOARD, ",fail,check"},
        {WALL_LEVEL, {.nbWallDestroyed = 1}, ",check,fail"},
        {WALL_LEVEL, {.gameLocked = true, .nbWallDestroyed = 2}, ",fail,check"},
    };
    for (const Case& loss : cases) {
        openResult(loss.story, loss.play);
        EXPECT_EQ(markOf("objective_1_lose") + "," + markOf("objective_2_lose") + "," +
                      markOf("objective_3_lose"),
                  loss.marks);
    }
}

TEST_F(IntroExtroTest, SkippingForExactlyItsPriceWinsTheLevel)
{
    setCash(15);
    openResult(PLAIN_LEVEL, LOCKED_BOARD);
    tap("bt_skip_level");
    tap("bt_skip_level");
    tap("bt_retry");
    // The first tap has started the purchase and locked out the rest, yet the cash is taken only
    // by the time the popup has gone.
    EXPECT_EQ(player().hardCurrency(), 15);

    awaitGone("POPUP_INTRO_EXTRO");
    EXPECT_THAT(events, ElementsAre(EventClient::EXTRO_VIEW_FINISHED));
    EXPECT_EQ(player().hardCurrency(), 0);
    EXPECT_EQ(player().getMyidStory(), 2);
    EXPECT_EQ(player().countBadgesHeld("chap1_1"), 1);

    // The level now counts as won, so the same loss offers no skip, and the only retry button is
    // the one in the centre.
    openResult(PLAIN_LEVEL, LOCKED_BOARD);
    EXPECT_FALSE(shows("bt_skip_level") || shows("hc_counter") || shows("bt_retry"));
    tap("bt_retry_center");
    EXPECT_THAT(events, ElementsAre(EventGame::REPLAY_GAME));
}

TEST_F(IntroExtroTest, ASkipThatCannotBePaidLeavesTheOtherButtonsLive)
{
    // One short of the price of 15. The 60 frames give a payment time to happen, and the retry
    // button must still answer afterwards.
    setCash(14);
    openResult(PLAIN_LEVEL, LOCKED_BOARD);
    tap("bt_skip_level");
    frames(60);
    tap("bt_retry");
    EXPECT_THAT(events, ElementsAre(EventGame::REPLAY_GAME));
    EXPECT_EQ(player().hardCurrency(), 14);
    EXPECT_FALSE(player().owns(Constants::TYPE_LEVEL, "chap1_1"));
}

} // namespace
} // namespace plumwick
