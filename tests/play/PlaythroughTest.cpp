/*
 * Plays the campaign as a new player would, through the visible buttons and boards, and checks
 * that a relaunch brings back what was won. One test follows the first level closely, with its
 * tutorials, houses and daily bonus; the other wins all ninety levels and counts the badges.
 */
#include "Preloader.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "support/BoardPlayer.h"
#include "support/CampaignPlayer.h"
#include "support/ErrorLog.h"
#include "support/GameTest.h"
#include "support/Tutorials.h"

namespace plumwick {
namespace {

class PlaythroughTest : public GameTest {
protected:
    static CCtrlMyData& data() { return CCtrlMyData::getInstance(); }

    CampaignPlayer player{game};
};

TEST_F(PlaythroughTest, ANewPlayerWinsTheFirstLevelAndFindsEverythingKeptAfterARestart)
{
    launch();
    openMap();
    // The count of taps must be above zero, or the tutorial did not appear at all.
    EXPECT_GT(passTutorials(*game), 0);
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    awaitGone("GRID_MAP");
    ASSERT_TRUE(waitUntil(BoardPlayer::isRunning));
    EXPECT_GT(passTutorials(*game), 0);
    BoardPlayer{game}.playSolution(*CCtrlMapData::getInstance().getLevelByIdStory(1));
    awaitAndTap("POPUP_INTRO_EXTRO/bt_close");

    // The next house is first shown closed and then opens, so the two are awaited in this order.
    ASSERT_TRUE(waitFor("level_2/DOG_HOUSE_01_CLOSE"));
    await("level_2/DOG_HOUSE_01_OPEN");
    EXPECT_TRUE(shows("level_1/CAT_HOUSE_01"));
    player.reachMap();

    const int cashBefore = data().hardCurrency();
    tap("MAP/bt_bingo");
    awaitAndTap("POPUP_BINGO/card_1");
    awaitAndTap("POPUP_BINGO/bt_valid");
    EXPECT_GT(data().hardCurrency(), cashBefore);
    // Kept as the text on screen, to be compared with the same field after the relaunch.
    const std::string cash = textOf("gui_hc/txt");

    relaunch();
    player.reachMap();
    EXPECT_TRUE(shows("level_1/CAT_HOUSE_01"));
    EXPECT_TRUE(shows("level_2/DOG_HOUSE_01_OPEN"));
    // Three medals from the one level won.
    EXPECT_EQ(textOf("gui_medals/txt"), "3/45");
    EXPECT_EQ(textOf("gui_hc/txt"), cash);
    EXPECT_FALSE(data().canHarvestDailyBonus());
}

TEST_F(PlaythroughTest, ANewPlayerWinsAllNinetyLevelsWithEveryBadge)
{
    // Created before the start, so that it also catches errors from loading; it is read once,
    // after the relaunch.
    ErrorLog errors;
    turn(Preloader::start);
    for (int story = 1; story < 90; ++story) {
        player.winNextLevel();
    }
    player.winLevel(90);
    player.passUntil([&] { return shows("POPUP_END"); }, "the coming-soon popup");
    // Three badges for each of 90 levels make 270.
    EXPECT_EQ(CCtrlMapData::getNbBadgesWonAllChapters(), 270);

    relaunch();
    EXPECT_FALSE(player.hasLevelsLeft());
    EXPECT_EQ(CCtrlMapData::getNbBadgesWonAllChapters(), 270);
    EXPECT_EQ(errors.take(), "");
}

} // namespace
} // namespace plumwick
