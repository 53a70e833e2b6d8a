/*
 * Types debug commands into the console and checks what they do to the player, to the save and to
 * the requests that a local test server receives. The fixture points the web service at that
 * server and prepares the console; each test then enters lines and reads the results right away,
 * since entering a line also runs some frames. Refused commands are recognised by the end of the
 * log.
 */
#include "client/console/Console.h"

#include "client/config/Constants.h"
#include "client/debug/CCtrlDebug.h"
#include "framework/display/CLayerManager.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "support/PlayerTest.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using Form = std::map<std::string, std::string>;

class ConsoleTest : public PlayerTest {
protected:
    // The options are set in the constructor because gtest runs it before SetUp, so they are in
    // place when PlayerTest::SetUp runs.
    ConsoleTest()
    {
        options.launchParameters["debug"] = "1";
        options.configuration["webServiceUrl"] = server.host() + "/ws?app=dev";
        server.serve("/ws", {R"({"data": {}})"});
    }

    void SetUp() override
    {
        PlayerTest::SetUp();
        CLayerManager::getInstance().setStage(&app().stage());
        Factory::require<Console>("Console").init(&app().stage(), Constants::LAYER_CONSOLE);
        controller.init();
        app().input().key(KeyEvent('1', true, true));
    }

    void enter(const std::string& line)
    {
        app().input().text(line);
        app().input().key(KeyEvent(KeyEvent::ENTER));
        frames();
    }

    TestServer server;
    CCtrlDebug controller;
};

TEST_F(ConsoleTest, AGrantReachesThePlayerTheSaveFileAndTheServer)
{
    const int before = player().hardCurrency();
    // Upper case here and camel case in the other tests: the name of a command is matched whatever
    // its case.
    enter("ADDHARDCURRENCY 25");
    EXPECT_THAT(server.received().at(0).form, IsSupersetOf(Form{{"service", "debug"},
                                                                {"method", "userResourcesAdd"},
                                                                {"resources[0][type]", "currency"},
                                                                {"resources[0][values]", "hardcurrency"},
                                                                {"resources[0][quantity]", "25"}}));
    enter("addBadge gold 2");
    enter("addChapter chap3");
    enter("addLevelStory 17");
    // Five lines are entered but four requests are expected, because no level has the story number
    // 999. Number 17 is chap2_2, as the first chapter has 15 levels.
    enter("addLevelStory 999");
    EXPECT_EQ(server.received().size(), 4U);

    // After the relaunch the grants have to come back from the save, so they cannot merely have
    // been held in memory.
    relaunch();
    EXPECT_EQ(player().hardCurrency(), before + 25);
    EXPECT_EQ(player().getNbResouces("badge", "gold"), 2);
    EXPECT_TRUE(player().owns("chapter", "chap3"));
    EXPECT_TRUE(player().owns("level", "chap2_2"));
}

TEST_F(ConsoleTest, BadArgumentsOnlyLogAnError)
{
    // A wallet takes its name and then groups of type, name and quantity, so a lone "energy" at
    // the end is an incomplete group. "inf" and "1e999" look like numbers but have no finite
    // value, and are refused just as "lots" is.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"addHardCurrency", "num of param not good"},
        {"addBadge gold", "num of param not good"},
        {"addWallet main currency hardcurrency", "num of param not good"},
        {"addWallet main currency hardcurrency 1 energy", "num of param not good"},
        {"addHardCurrency lots", "quantity is not a number : lots"},
        {"addEnergy inf", "quantity is not a number : inf"},
        {"addWallet main currency hardcurrency 1e999", "quantity is not a number : 1e999"},
    };
    const auto saved = documents.read(SAVE);
    for (const auto& [line, error] : cases) {
        enter(line);
        EXPECT_THAT(textOf("console/log"), EndsWith("Error # " + error + "\n")) << line;
    }
    EXPECT_EQ(documents.read(SAVE), saved);
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(ConsoleTest, UnlockingStopsAtTheNumberGivenOrAtTheEndOfTheMap)
{
    enter("unlockLevel");
    EXPECT_FALSE(player().owns("level", "chap1_1"));
    enter("unlockLevel 2");
    EXPECT_TRUE(player().owns("level", "chap1_2"));
    EXPECT_FALSE(player().owns("level", "chap1_3"));

    // Both numbers are too large for a 32-bit int, and the unlocking still ends at the last level
    // and chapter. chap1_1 was unlocked before and keeps the quantity 1, so what is already owned
    // is not granted again.
    enter("unlockLevel 99999999999999");
    enter("unlockChapter 1e30");
    EXPECT_EQ(player().getNbResouces("level", "chap1_1"), 1);
    EXPECT_TRUE(player().owns("level", "chap6_15"));
    const int last = Constants::ID_STORY_LAST_CHAPTER;
    EXPECT_TRUE(player().owns("chapter", CChapterData::idOf(last)));
    EXPECT_FALSE(player().owns("chapter", CChapterData::idOf(last + 1)));
}

TEST_F(ConsoleTest, AWalletIsOnlySentToTheServer)
{
    const int before = player().hardCurrency();
    enter("addWallet gifts energy energy 2 currency hardcurrency 5");
    EXPECT_THAT(server.received().at(0).form, IsSupersetOf(Form{{"method", "userWalletResourcesAdd"},
                                                                {"type", "gifts"},
                                                                {"resources[0][type]", "energy"},
                                                                {"resources[1][quantity]", "5"}}));
    EXPECT_EQ(player().hardCurrency(), before);
}

TEST_F(ConsoleTest, WinAndLoseSetTheFlagsOfTheirVariant)
{
    // The order of this list gives each flag its digit: "110000" means that WIN and
    // WIN_BADGE_BOOSTER are up and the other four are down.
    const std::array flags{&Constants::WIN,  &Constants::WIN_BADGE_BOOSTER, &Constants::WIN_BADGE_HITS,
                           &Constants::LOSE, &Constants::LOSE_OBJ_BASE,     &Constants::LOSE_OBJ_OTHER};
    const std::map<std::string, std::string> cases{
        {"win", "100000"},  {"win 2", "110000"},  {"win 3", "111000"},   {"win 3 3", "100000"},
        {"lose", "000110"}, {"lose 2", "000101"}, {"lose 12", "000111"},
    };
    for (const auto& [line, expected] : cases) {
        enter(line);
        std::string raised;
        for (ClassWide<bool>* flag : flags) {
            // Reading a flag also lowers it, otherwise the flags of one command would show up in
            // the next case.
            raised += std::exchange(**flag, false) ? '1' : '0';
        }
        EXPECT_EQ(raised, expected) << line;
    }
}

TEST_F(ConsoleTest, TheConsoleWorksOnAfterATestError)
{
    // Announces the one error that showError raises; the version line after it proves that the
    // console still takes commands.
    expectedErrors = 1;
    enter("showError 7");
    enter("showVersion");
    EXPECT_THAT(textOf("console/log"), EndsWith("2026-01-15 10:00:00  VERSION 22/06/2015 17:01\n"));
}

} // namespace
} // namespace plumwick
