/*
 * Plays the map as a player would: winning levels, flying between chapters, leaving for the title
 * menu and coming back. A test usually starts from a profile with a given number of wins, acts
 * through taps on named objects, and then reads the screen, the texts and the sounds sent. The
 * campaign has 6 chapters of 15 levels, so a story number such as 18 is level 3 of chapter 2, and
 * the slot names start again from 1 in each chapter. Animations are followed frame by frame with
 * an upper limit, so that one which never ends fails the test instead of hanging it.
 */
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/map/MapSlot.h"
#include "client/tuto/CTutoManager.h"
#include "runtime/display/Clip.h"
#include "support/BoardPlayer.h"
#include "support/GameTest.h"
#include "support/Tutorials.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr const char* LEVEL_POPUP = "POPUP_INTRO_EXTRO";
constexpr const char* BARRIER = "POPUP_UNLOCK_CHAPTER";
constexpr const char* FLIGHT = "LOADING_CHAPTER";
constexpr const char* DUST = "HOUSE_DESTRUCTION";

class MapTest : public GameTest {
protected:
    // The map of a player who has won so many levels, in a game without tutorials.
    void openMapAfter(int levels, const std::function<void()>& prepare = {})
    {
        launchAfterWinning(levels, prepare);
        turn([] { CTutoManager::getInstance().parseTuto({}); });
        openMap();
    }

    static void grant(std::string_view type, std::string_view key, int quantity = 1)
    {
        CCtrlMyData::getInstance().addResource(CGameResource::of(type, key, quantity));
    }

    // From the tap on its house to the first frame of the map that follows.
    void winLevel(int story)
    {
        tap("marker_" + std::to_string(MapSlot::numberOf(story)));
        awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
        awaitGone("GRID_MAP");
        const BoardPlayer board{game};
        board.waitUntilOpen();
        board.playSolution(*CCtrlMapData::getInstance().getLevelByIdStory(story));
        awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
        ASSERT_TRUE(waitFor("GRID_MAP"));
    }

    // Answers how many frames the flight lasted.
    int travelBy(const std::string& button)
    {
        tap(button);
        int length = 0;
        for (; shows(FLIGHT) && length < 900; ++length) {
            frames();
        }
        return length;
    }

    void goToTheTitleMenuAndBack()
    {
        tap("MAP/bt_settings");
        awaitAndTap("bt_back_menu");
        await("MENU");
        EXPECT_FALSE(shows("GRID_MAP"));
        EXPECT_FALSE(shows("MAP"));
        openMap();
    }

    // The coordinates must be equal exactly, so an avatar still on its way does not count as
    // standing there.
    bool avatarStandsOn(const std::string& slot) const
    {
        const DisplayObject& avatar = dynamic_cast<Clip&>(*find("GRID_MAP")).child("avatar_cont");
        return avatar.visible() && avatar.x() == find(slot)->x() && avatar.y() == find(slot)->y();
    }
};

TEST_F(MapTest, AWinOpensTheNextHouseAndTheMapTakesNoTapsUntilThen)
{
    openMapAfter(6);
    // Each win made by the launch has three medals: 6 levels give 18, out of 15 times 3.
    EXPECT_EQ(textOf("gui_medals/txt"), "18/45");
    winLevel(7);
    EXPECT_EQ(textOf("gui_medals/txt"), "21/45");
    EXPECT_TRUE(shows("level_7/DOG_HOUSE_01_OPEN"));
    EXPECT_TRUE(shows("level_8/DOG_HOUSE_01_CLOSE"));
    EXPECT_TRUE(shows("level_7/house_dog") && shows("level_8/house_dog"));
    EXPECT_FALSE(shows("level_9/house_dog"));
    EXPECT_TRUE(avatarStandsOn("level_7"));

    int firstDust = 0;
    // Both taps are tried before each frame is let through, so a single frame in which the map
    // listens too early is caught.
    for (int frame = 1; !shows("level_8/position_marker"); ++frame) {
        tap("marker_8");
        tap("bt_next");
        ASSERT_TRUE(shows("GRID_MAP") && !shows(LEVEL_POPUP)) << "a tap was taken at frame " << frame;
        ASSERT_LT(frame, 100);
        frames();
        if (firstDust == 0 && shows(DUST)) {
            // Only the first sighting is kept, as the dust stays for several frames.
            firstDust = frame;
        }
        if (frame % 8 == 1) {
            shot("unlock-" + std::to_string(frame));
        }
    }
    EXPECT_NEAR(firstDust, 30, 1);
    EXPECT_THAT(sentNames("sound"), ::testing::IsSupersetOf({"sfx_map_unlock_level", "sfx_niche_open"}));
    EXPECT_TRUE(shows("level_7/CAT_HOUSE_01"));
    EXPECT_FALSE(shows(DUST));
    EXPECT_TRUE(avatarStandsOn("level_8"));

    tap("level_8");
    awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
    tap("level_7");
    EXPECT_TRUE(shows(LEVEL_POPUP)) << "closing the popup unlocks the map";
}

TEST_F(MapTest, ChaptersChangeInBothDirections)
{
    openMapAfter(17);
    // After 17 wins the next level is 18, so the map opens on chapter 2.
    EXPECT_THAT(sentNames("sound"), Contains("zic_map_2"));

    EXPECT_GE(travelBy("bt_previous"), 54);
    EXPECT_THAT(sentNames("sound"), ::testing::IsSupersetOf({"sfx_map_chapter_travel", "zic_map_1"}));
    EXPECT_TRUE(shows("MAP_BG_1"));
    EXPECT_FALSE(shows("bt_previous"));
    EXPECT_FALSE(shows("zeppelin_barrier"));
    EXPECT_EQ(textOf("gui_medals/txt"), "45/45");

    for (int chapter = 2; chapter <= 6; ++chapter) {
        const std::string number = std::to_string(chapter);
        EXPECT_GE(travelBy("bt_next"), 54);
        EXPECT_TRUE(shows("MAP_BG_" + number));
        EXPECT_EQ(textOf("gui_medals/txt2"), "Episode " + number);
        EXPECT_EQ(textOf("marker_15/txt"), std::to_string(chapter * 15));
        // Level 18 is the furthest this player has come, so no house beyond chapter 2 is open.
        EXPECT_EQ(shows("DOG_HOUSE_01_OPEN"), chapter == 2) << "later chapters can be seen, but not played";
    }
    // The earlier check has already taken the sounds of the flight back, so this one covers the
    // five flights forward, which are without the travel sound.
    EXPECT_THAT(sentNames("sound"), Not(Contains("sfx_map_chapter_travel")));
    EXPECT_FALSE(shows("bt_next"));
}

TEST_F(MapTest, TheZeppelinComesAfterTheCastleAndCarriesThePlayerOn)
{
    openMapAfter(14);
    winLevel(15);
    for (int frame = 1; !shows(BARRIER); ++frame) {
        ASSERT_LT(frame, 100);
        tap("bt_next");
        frames();
        if (frame % 8 == 1) {
            shot("zeppelin-" + std::to_string(frame));
        }
    }
    EXPECT_TRUE(shows("level_15/CAT_HOUSE_01"));
    // The avatar has moved from the last house to the zeppelin by the time the popup is there.
    EXPECT_TRUE(shows("zeppelin_barrier/avatar_cont"));
    EXPECT_FALSE(avatarStandsOn("level_15"));

    awaitAndTap("POPUP_UNLOCK_CHAPTER/bt_continue");
    await(FLIGHT);
    shot("flight");
    EXPECT_TRUE(shows("LOADING_CHAPTER/avatar_cont"));
    awaitGone(FLIGHT);
    EXPECT_TRUE(shows("MAP_BG_2"));
    EXPECT_TRUE(avatarStandsOn("level_1"));

    tap("bt_previous");
    // Only the flight that opens a chapter carries the avatar; a flight by the button goes without
    // it.
    EXPECT_TRUE(shows(FLIGHT));
    EXPECT_FALSE(shows("LOADING_CHAPTER/avatar_cont"));
}

TEST_F(MapTest, WithTheNextChapterOpenTheZeppelinLeavesAtOnce)
{
    openMapAfter(14, [] { grant("chapter", "chap2"); });
    // The granted chapter makes the map open on chapter 2, so the player has to fly back to reach
    // level 15.
    travelBy("bt_previous");
    winLevel(15);
    ASSERT_TRUE(waitFor(FLIGHT, 100));
    EXPECT_FALSE(shows("LOADING_CHAPTER/avatar_cont"));
    await("MAP_BG_2");
    EXPECT_FALSE(shows(BARRIER));
}

TEST_F(MapTest, TheBossHasHisLastWordBeforeTheCastleFalls)
{
    // openMapAfter would remove the dialogue that this test is about, so the tutorials are kept
    // and passed by hand.
    launchAfterWinning(14);
    openMap();
    passTutorials(*game);
    winLevel(15);
    // Elsewhere the barrier comes within 100 frames of the win. Here the castle must still stand
    // after as many, since its fall waits for the dialogue.
    frames(100);
    EXPECT_TRUE(shows("DIAL_BOSS_1_ENDING"));
    EXPECT_TRUE(shows("level_15/DOG_CASTLE_01_OPEN"));

    passTutorials(*game);
    await(BARRIER);
}

TEST_F(MapTest, ATutorialTakesTheDailyBonusesPlaceAndMayOpenALevel)
{
    launch();
    openMap();
    EXPECT_GT(passTutorials(*game), 0);
    // The level's popup is open without a tap on a house: the tutorial opened it.
    awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
    EXPECT_FALSE(shows("POPUP_BINGO"));

    goToTheTitleMenuAndBack();
    EXPECT_FALSE(shows("POPUP_BINGO")) << "a page greets the player only once";

    travelBy("bt_next");
    awaitAndTap("POPUP_BINGO/bt_close");
    EXPECT_TRUE(shows("bingo_counter"));
    travelBy("bt_next");
    EXPECT_FALSE(shows("POPUP_BINGO")) << "it opens by itself once in a run";
}

TEST_F(MapTest, TheLastChapterEndsOnTheComingSoonPopup)
{
    openMapAfter(89);
    winLevel(90);
    awaitAndTap("POPUP_END/bt_valid");
    EXPECT_FALSE(shows("POPUP_END"));

    // The popup must also be within reach after a new start, this time by a tap on the zeppelin.
    relaunch();
    openMap();
    tap("zeppelin_barrier/zep_graph");
    awaitAndTap("POPUP_END/bt_close");
    tap("level_3");
    EXPECT_TRUE(shows(LEVEL_POPUP));
}

TEST_F(MapTest, TheSameMapComesBackFromTheTitleMenuWithItsMusicUnbroken)
{
    openMapAfter(20);
    travelBy("bt_previous");
    // Reading the sounds also clears them, so the check below sees only those sent after this
    // line.
    sent("sound");

    goToTheTitleMenuAndBack();
    EXPECT_TRUE(shows("MAP_BG_1"));
    EXPECT_THAT(sentNames("sound"), Not(Contains("zic_map_1")));

    tap("MAP/bt_settings");
    awaitAndTap("POPUP_SETTINGS/bt_close");
    EXPECT_FALSE(shows("MENU"));
    tap("level_2");
    EXPECT_TRUE(shows(LEVEL_POPUP));
}

TEST_F(MapTest, LeavingForTheTitleMenuDuringTheZeppelinsArrivalLosesNothing)
{
    openMapAfter(14);
    winLevel(15);
    // The map is left before the barrier has come. On the return the zeppelin must be there with
    // the avatar aboard, and the fall of the castle must not play again.
    goToTheTitleMenuAndBack();
    await(BARRIER);
    EXPECT_TRUE(shows("zeppelin_barrier/avatar_cont"));
    EXPECT_FALSE(shows(DUST));
}

TEST_F(MapTest, TheBarFollowsTheCashAndOpensItsPopups)
{
    openMapAfter(2);
    EXPECT_FALSE(shows("bingo_counter"));
    turn([] { grant("currency", "hardcurrency", 1200); });
    // The player had 40 before the grant of 1200.
    EXPECT_EQ(textOf("gui_hc/txt"), "1,240");

    for (const auto& [button, popup] :
         {std::pair{"MAP/bt_bingo", "POPUP_BINGO"}, std::pair{"MAP/bt_invite", "POPUP_SHARE_INVITE"}}) {
        tap(button);
        awaitAndTap(std::string(popup) + "/bt_close");
        EXPECT_FALSE(shows(popup));
    }
    tap("level_3");
    EXPECT_TRUE(shows(LEVEL_POPUP));
}

TEST_F(MapTest, ASaveFromALongerCampaignOpensOnTheLastChapter)
{
    // Chapter 10 lies beyond the 6 that exist, so the map has to settle for the last one.
    openMapAfter(0, [] { grant("chapter", "chap10"); });
    EXPECT_TRUE(shows("MAP_BG_6"));
    EXPECT_EQ(textOf("gui_medals/txt2"), "Episode 6");
}

TEST_F(MapTest, EveryChapterCanBePlayed)
{
    for (int chapter = 1; chapter <= 6; ++chapter) {
        restart();
        // The slot moves with the chapter, from 5 in chapter 1 to 15 in chapter 6, where 75 + 14 =
        // 89 wins make level 90 the next.
        const int slot = chapter * 2 + 3;
        openMapAfter((chapter - 1) * 15 + slot - 1);
        shot("chapter-" + std::to_string(chapter));
        EXPECT_TRUE(avatarStandsOn("level_" + std::to_string(slot)));
        tap("level_" + std::to_string(slot));
        EXPECT_TRUE(shows(LEVEL_POPUP)) << chapter;
    }
}

} // namespace
} // namespace plumwick
