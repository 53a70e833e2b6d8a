/*
 * Starts the game against two kinds of storage trouble and reads back what reached the save file
 * and what the player was shown. In one test a plain file takes the place of the services folder;
 * in the other FullDisk refuses writes below a chosen path. The fixture's constructor installs
 * that disk as the file system, so it is in place before a test starts the game.
 */
#include "client/controller/CCtrlMyData.h"
#include "runtime/io/Json.h"
#include "support/CampaignPlayer.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace plumwick {
namespace {

constexpr double DAY = 24 * 3600;

class UnsavedProgressTest : public GameTest {
protected:
    UnsavedProgressTest() { fileSystem = &disk; }

    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }

    // Lent to every start of the game; it fills up only when told to.
    FullDisk disk;
    CampaignPlayer campaign{game};
};

TEST_F(UnsavedProgressTest, AFileThatCannotBeWrittenHoldsBackNeitherTheDailyBonusNorAWin)
{
    launchAfterWinning(3);
    stop();
    const Json before = savedFile();
    // Nothing can be created below services once a plain file has that name. The save lies
    // elsewhere and must go on being written.
    std::filesystem::remove_all(documents.path() / "services");
    documents.write("services", "a file where a folder is needed");
    relaunch();
    // A day later the next daily bonus is due, so the saved bonus must differ from the one kept in
    // before.
    game->skipCalendar(DAY);
    openMap();
    awaitAndTap("POPUP_BINGO/card_1");
    campaign.winNextLevel();

    const Json save = savedFile();
    EXPECT_NE(save["data"]["dailyBonus"], before["data"]["dailyBonus"]);
    // Three levels were won before, so the next win is the fourth, chap1_4.
    EXPECT_EQ(save.value("/data/resources/level/chap1_4/quantity"_json_pointer, 0), 1);
    EXPECT_EQ(documents.read("services"), "a file where a folder is needed");
}

TEST_F(UnsavedProgressTest, AFullDiskIsToldOnceInThePlayersLanguageAndFailsTheRun)
{
    options.language = "de";
    disk.fullBelow = (documents.path() / "data").string();
    restart();
    launch();
    await("sheet/sheet_accept");
    EXPECT_EQ(textOf("sheet/SHEET_HEADER/title"), "Fortschritt nicht gespeichert");
    EXPECT_THAT(textOf("sheet/message"), testing::HasSubstr("weil der Speicher voll ist"));
    tap("sheet/sheet_accept");
    // The harvest changes the data again while the disk is still full. 90 frames later no second
    // sheet may have come.
    turn([] { player().harvestDailyBonus(); });
    frames(90);
    EXPECT_FALSE(shows("sheet"));
    EXPECT_EQ(documents.read(SAVE), std::nullopt);
    EXPECT_EQ(documents.read(std::string(SAVE) + ".tmp"), std::nullopt);

    // Space that comes back is used.
    disk.fullBelow.clear();
    frames(90);
    EXPECT_TRUE(savedFile()["data"].contains("dailyBonus"));

    // The added currency gives finish() something unsaved, and the whole documents folder now
    // refuses it, hence the failure code.
    disk.fullBelow = documents.path().string();
    turn([] { player().addResource(CGameResource::of("currency", "hardcurrency", 5)); });
    EXPECT_EQ(game->application().finish(), EXIT_FAILURE);
    game.reset();
}

} // namespace
} // namespace plumwick
