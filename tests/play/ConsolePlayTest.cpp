/*
 * Runs the debug console by way of the game's keyboard input and checks what a command changes: a
 * popup, a tutorial, the state of a controller, the saved file or the pixels of the screen. The
 * "debug" launch parameter has to be in the options before the game starts, so the helpers set it
 * first and start the game afterwards. A test either opens the console once and then calls
 * enter(), or starts with it closed and calls run(), which opens and closes it around one command.
 */
#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/tuto/CTutoManager.h"
#include "framework/alias/DrelSettings.h"
#include "framework/alias/Factory.h"
#include "framework/debug/DebugConsole.h"
#include "runtime/display/Input.h"
#include "runtime/graphics/Image.h"
#include "runtime/io/Json.h"
#include "support/BoardPlayer.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

class ConsolePlayTest : public GameTest {
protected:
    // Leaves the console open, so lines go in through enter(); run() would begin with an INSERT of
    // its own.
    void launchWithConsoleOpen()
    {
        options.launchParameters["debug"] = "1";
        relaunch();
        app().input().key(KeyEvent(KeyEvent::INSERT));
    }

    static void enter(const std::string& line)
    {
        app().input().text(line);
        app().input().key(KeyEvent(KeyEvent::ENTER));
    }

    // Opens the console for one command.
    static void run(const std::string& line)
    {
        app().input().key(KeyEvent(KeyEvent::INSERT));
        enter(line);
        app().input().key(KeyEvent(KeyEvent::INSERT));
    }

    // Leaves the console closed, which is the state that run() expects.
    void launchForCommands(int levelsWon)
    {
        options.launchParameters["debug"] = "1";
        restart();
        launchAfterWinning(levelsWon);
    }
};

TEST_F(ConsolePlayTest, WithoutTheDebugParameterItNeitherOpensNorRunsACommand)
{
    launch();
    app().input().key(KeyEvent(KeyEvent::INSERT));
    EXPECT_FALSE(shows("console/input"));
    app().input().key(KeyEvent('1', true, true));
    EXPECT_FALSE(shows("console/input"));

    // This goes round the keyboard, so that the command itself is seen to be refused and not
    // merely its input field to be hidden.
    Factory::require<DebugConsole>("Console").launchDirectCmd("forceTuto");
    EXPECT_FALSE(*Constants::DEBUG_FORCE_TUTO);
}

TEST_F(ConsolePlayTest, WithTheDebugParameterItHasTheLogOfTheStartUp)
{
    launchWithConsoleOpen();
    enter("saveLog");
    EXPECT_THAT(documents.read("log.txt").value_or(""), ::testing::HasSubstr("launchStep: getProfil"));
}

TEST_F(ConsolePlayTest, AnErrorFromTheServerOpensTheErrorPopup)
{
    TestServer server;
    server.serve("/ws", {R"({"service_error": true, "error": {"code": 11}})"});
    options.configuration["webServiceUrl"] = server.host() + "/ws?app=dev";
    launchWithConsoleOpen();
    enter("errorWS 11");

    EXPECT_TRUE(waitFor("POPUP_ERROR"));
    // The configured address already has a query, so the service and the method must be joined to
    // it with "&".
    EXPECT_EQ(server.received().at(0).target, "/ws?app=dev&service=debug&method=error");
}

TEST_F(ConsolePlayTest, ShowTutoPlaysATutorialAtOnce)
{
    launchWithConsoleOpen();
    // A name that does not exist must leave the console usable, since the next line is typed into
    // the same open console.
    enter("showTuto unknown");
    enter("showTuto tuto_game_level_1");
    EXPECT_TRUE(waitFor("DIAL_TUTO_INGAME_1"));
}

TEST_F(ConsolePlayTest, WinEndsTheLevelAtTheNextTapWithTheBadgesAskedFor)
{
    launchForCommands(0);
    // Without tutorials nothing stands between the map and the taps that follow.
    turn([] { CTutoManager::getInstance().parseTuto({}); });
    openMap();
    awaitAndTap("marker_1");
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    awaitGone("GRID_MAP");
    const BoardPlayer board{game};
    board.waitUntilOpen();

    run("win 2");
    // The command alone ends nothing. One tap on the first tile of the solution is enough to bring
    // the win.
    const auto solution = BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelByIdStory(1));
    board.tap(solution.front());

    const CRewardManager& rewards = CRewardManager::getInstance();
    // Two badges are the base and the booster, so the hit badge has to stay unset.
    ASSERT_TRUE(waitUntil([&] { return rewards.winBadgeBase; }));
    EXPECT_TRUE(rewards.winBadgeBooster);
    EXPECT_FALSE(rewards.winBadgeHit);
}

TEST_F(ConsolePlayTest, LevelsAreBuiltWithoutTheirBackgroundUntilItIsShownAgain)
{
    launchForCommands(7);
    const CampaignPlayer player{game};
    run("hideBGLevel");
    player.enterLevel(7);
    EXPECT_FALSE(shows("GAME_BG_1_2"));
    run("showBGLevel");
    // Another level is entered because the setting takes effect when a level is built.
    player.enterLevel(6);
    EXPECT_TRUE(shows("GAME_BG_1_2"));
}

TEST_F(ConsolePlayTest, ForceTutoBringsBackTheTutorialOfALevelAlreadyWon)
{
    launchForCommands(3);
    openMap();
    run("forceTuto");
    awaitAndTap("level_1");
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    EXPECT_TRUE(waitFor("DIAL_TUTO_INGAME_1"));
}

TEST_F(ConsolePlayTest, AddLevelCountsAsAWinAndSaveProfileWritesWhatWasOnlyInMemory)
{
    launchForCommands(0);
    run("addLevel chap1_1");
    EXPECT_EQ(CCtrlMyData::getInstance().getMyidStory(), 2);

    DrelSettings::current().MUSIC_MUTE = 1;
    run("saveProfile");
    // The setting was changed in memory only, so the file can hold 1 only through the command.
    EXPECT_EQ(savedFile()["data"]["music"], 1);
}

TEST_F(ConsolePlayTest, TheLowQualityLooksDifferentUntilTheBestIsBack)
{
    launchForCommands(0);
    const Image best = game->screenshot();
    run("stageQuality LOW");
    // The pictures are compared pixel by pixel, so the console must be closed again before a
    // screenshot, as run() sees to.
    EXPECT_FALSE(std::ranges::equal(game->screenshot().pixels(), best.pixels()));
    run("stageQuality best");
    EXPECT_TRUE(std::ranges::equal(game->screenshot().pixels(), best.pixels()));
}

} // namespace
} // namespace plumwick
