/*
 * Looks at what happens between tapping play and the first free tap: tutorials that tap tiles or
 * use the hint, and an advertisement that keeps the loading screen up. startLevel already passes
 * the tutorials, so a test that wants to see one under way has to start the level again with
 * reload().
 */
#include "LevelPlayTest.h"
#include "client/data/CScoreClient.h"
#include "client/display/level/CLevelView.h"
#include "runtime/display/Stage.h"
#include "support/Tutorials.h"

namespace plumwick {
namespace {

class BeforePlayTest : public LevelPlayTest {
protected:
    // Starts the level over, and stops where its tutorial shows.
    void reload()
    {
        tap("bt_reload");
        ASSERT_TRUE(waitUntil(BoardPlayer::isRunning));
    }
};

TEST_F(BeforePlayTest, ATutorialTapsTilesAsThePlayerWould)
{
    startLevel(1);
    EXPECT_TRUE(board.tile({0, 0}).isDeleted && board.tile({3, 0}).isDeleted);
    EXPECT_EQ(textOf("click_counter/txt_2"), "2");
}

TEST_F(BeforePlayTest, ATutorialCoversTheHudAndCallsTheHintForFree)
{
    startLevel(3);
    reload();
    // The callback runs while the tutorial shows. A touch at the centre of bt_reload must land on
    // something other than the button, which proves that the HUD is covered.
    passTutorials(*game, [this] {
        const DisplayObject& button = *find("bt_reload");
        EXPECT_NE(&app().stage().touchTarget(button.stageBounds().centre()), &button);
    });
    board.waitUntilOpen();
    EXPECT_TRUE(shows("TILE_BOOSTER_HINT") && shows("booster_on"));
    // The hint is on the board, yet the score does not count it as used.
    EXPECT_FALSE(CScoreClient::getInstance().useBooster);
}

TEST_F(BeforePlayTest, FromTheTenthLevelOnAnAdvertisementHoldsTheLoadingScreen)
{
    options.services = Options::ServiceSet::SANDBOX;
    restart();
    startLevel(9);
    board.playSolution(level());

    awaitAndTap("POPUP_INTRO_EXTRO/bt_replay");
    await("sheet");
    // Nobody answers the sheet for 300 frames, and the board must still be waiting behind it.
    frames(300);
    EXPECT_FALSE(shows("GAME"));
    tap("sheet_accept");
    awaitBoard();
}

} // namespace
} // namespace plumwick
