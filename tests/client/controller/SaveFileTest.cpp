/*
 * Checks how the save is written, read back and protected: its exact format, the defaults for bad
 * values, the copies of damaged files and the cases in which nothing may be written. Tests either
 * put a text into the file and relaunch, or change the player inside turn(), and then compare the
 * player in memory with the file. Changes made within one turn reach the disk together when it
 * ends. playerKind tells whether the load ended with a new player or with a returning one.
 */
#include "client/controller/CRewardManager.h"
#include "client/data/CScoreClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/ws/CWSTracker.h"
#include "runtime/io/FileStore.h"
#include "runtime/io/Json.h"
#include "support/PlayerTest.h"

#include <filesystem>

namespace plumwick {

namespace {

using Kind = CSaveFile::PlayerKind;

class SaveFileTest : public PlayerTest {
protected:
    // Compares equal whatever the order of its keys.
    nlohmann::json onDisk() const { return nlohmann::json::parse(documents.read(SAVE).value_or("null")); }
    // Copies bear the name of the save with "err" added, and later ones a number after that, such
    // as "err.1". Without such a copy the result is empty.
    std::optional<std::string> keptAside(const std::string& suffix = "") const
    {
        return documents.read(SAVE + ("err" + suffix));
    }

    void save()
    {
        turn([] { player().saveMyData(); });
    }

    // Describes a player without any progress, however that came about, so tests of damage, of the
    // reset and of an unreadable save can share it.
    static void expectNewPlayer()
    {
        EXPECT_EQ(player().getMyidStory(), 1);
        EXPECT_EQ(player().getCurrentChapterId(), "chap1");
        EXPECT_EQ(player().hardCurrency(), 40);
        EXPECT_EQ(player().getLevelSaveData("chap1_1"), nullptr);
        EXPECT_TRUE(player().canHarvestDailyBonus());
    }
};

TEST_F(SaveFileTest, ANewPlayersProgressIsWrittenInTheFileFormatAndReadBackAfterARestart)
{
    EXPECT_EQ(playerKind, Kind::NEW_USER);
    expectNewPlayer();
    // Starting the game writes nothing by itself; a file appears only once something is saved.
    EXPECT_FALSE(documents.read(SAVE));

    turn([] {
        CScoreClient::getInstance() = {.time = 12, .win = true, .hits = 6};
        // The badges must be granted before saveScore, which counts them as stars. This win
        // without a booster and with 6 hits earns all three, hence the "stars": 3 below.
        CRewardManager::getInstance().applyRewards(level(1));
        player().saveScore(level(1));
        player().addFail("chap1_2");
        player().setExplicitlyOGActived("chap1_1");
        player().spend(level(2).costsBuy);
        player().addRewardFacebookConnect();
        // The task of the first chapter starts when it is granted and that of the last does not,
        // so the file shows one of each kind.
        CRewardManager::getInstance().addRewards(
            {CGameResource::of("task", "chap1_task"), CGameResource::of("task", "chap6_task")});
        player().getTaskById("chap1_task")->harvest = true;
        Settings::current().MUSIC_MUTE = 1;
        player().harvestDailyBonus();
    });

    // All the dates are the start of the test clock. The task that is not running has a null date,
    // and it has no "harvest" key because that is written only when set.
    const auto expected = nlohmann::json::parse(R"({"seed": 0, "data": {
        "resources": {
            "booster": {"boost_end": {"quantity": 1}, "boost_hint": {"quantity": 5}},
            "energy": {"energy": {"quantity": 100, "max": 100}},
            "xp": {"xp": {"quantity": 15}},
            "currency": {"hardcurrency": {"quantity": 45}, "softcurrency": {"quantity": 500}},
            "chapter": {"chap1": {"quantity": 1, "max": 1}},
            "level": {"chap1_1": {"quantity": 1}},
            "badge": {"chap1": {"quantity": 3}},
            "badgeBase": {"chap1_1": {"quantity": 1}},
            "badgeBooster": {"chap1_1": {"quantity": 1}},
            "badgeHit": {"chap1_1": {"quantity": 1}},
            "task": {"chap1_task": {"quantity": 1}, "chap6_task": {"quantity": 1}}},
        "profile": {
            "firstname": "Player", "picture": "", "pic_square": "", "pic_large": "",
            "locale": "fr_FR", "country": "FR", "facebookConnect": true,
            "data": {
                "levels": {"chap1_1": {"nbFail": 0, "stars": 3, "time": 12, "hits": 6},
                           "chap1_2": {"nbFail": 1, "stars": 0, "time": 0, "hits": 0}},
                "task": {"chap1_task": {"active": "1", "dateBegin": "2026-01-15 10:00:00", "harvest": "1"},
                         "chap6_task": {"active": "0", "dateBegin": null}}}},
        "dailyBonus": {"date": "2026-01-15 10:00:00"},
        "music": 1,
        "sound": 0}})");
    // As texts, so that 45.0 does not pass for 45.
    EXPECT_EQ(onDisk().dump(1), expected.dump(1));

    relaunch();
    EXPECT_EQ(playerKind, Kind::VISIT);
    EXPECT_EQ(player().getMyidStory(), 2);
    EXPECT_FALSE(player().canHarvestDailyBonus());
    // This mark is not part of the file, so it is gone after a restart, unlike the progress, the
    // daily bonus and the muted music.
    EXPECT_FALSE(player().getExplicitlyOGIsAlreadyUsed("chap1_1"));
    EXPECT_EQ(CAudioManagerClient::volMusic(), 0);
    // The file is emptied first, so the same text can only come from the player just loaded:
    // reading and writing again loses nothing.
    documents.write(SAVE, "");
    save();
    EXPECT_EQ(onDisk().dump(1), expected.dump(1));
}

TEST_F(SaveFileTest, TheFirstSaveHasEmptyRecordsAndNoOptionalKeys)
{
    save();
    const auto data = onDisk()["data"];
    // Both records are written as empty objects, not left out or null.
    EXPECT_EQ(data["profile"]["data"].dump(), R"({"levels":{},"task":{}})");
    EXPECT_FALSE(data["profile"].contains("facebookConnect"));
    EXPECT_FALSE(data.contains("dailyBonus"));
    EXPECT_FALSE(data.contains("trackers"));
}

TEST_F(SaveFileTest, APurchaseReachesTheDiskTogetherWithItsGoods)
{
    save();
    const auto before = onDisk();
    turn([&] {
        player().spend(level(1).solutionCosts);
        // The payment must not be on the disk yet. If the game ended between the payment and the
        // grant, the player would have paid and received nothing.
        EXPECT_EQ(onDisk(), before);
        CRewardManager::getInstance().addRewards({CGameResource::of("solution", "chap1_1")});
    });
    const auto resources = onDisk()["data"]["resources"];
    // A new player's 40 less the 30 that the solution costs.
    EXPECT_EQ(resources["currency"]["hardcurrency"]["quantity"], 10);
    EXPECT_TRUE(resources.contains("solution"));
}

TEST_F(SaveFileTest, NothingIsWrittenBeforeAPlayerIsLoaded)
{
    save();
    const auto before = documents.read(SAVE);
    restart();
    game->setNetwork(NetworkType::NONE);
    // No player is loaded at this point, so a write would replace real progress by an empty
    // player. Neither a direct save nor a tracker record may cause one.
    turn([] {
        Factory::registerPackage(MainPackageClient());
        player().saveMyData();
        CWSTracker::getInstance().track("USER", "", "EARLY");
    });
    // Stopping before the comparison also covers a write made while the game shuts down.
    stop();
    EXPECT_EQ(documents.read(SAVE), before);
}

TEST_F(SaveFileTest, AnEmptyFileMeansANewPlayerAndIsNotKept)
{
    relaunchWith("");
    EXPECT_EQ(playerKind, Kind::NEW_USER);
    expectNewPlayer();
    // An empty file has no contents to lose, so it does not count as damaged.
    EXPECT_FALSE(keptAside());
}

TEST_F(SaveFileTest, EachDamagedSaveIsKeptAsideBeforeANewPlayerReplacesIt)
{
    // The list goes from a save cut off halfway, through valid JSON of the wrong shape, to bytes
    // that are not UTF-8 and brackets nested 100000 deep, which could exhaust the stack of a
    // recursive parser. A profile that is missing or is not an object counts as damage too. The
    // byte text needs its length, because it contains a zero.
    const std::vector<std::string> damaged = {
        R"({"data": {"profile": {}, "resour)",
        "{}",
        "[1]",
        R"({"data": {"resources": {}}})",
        R"({"data": {"profile": 7}})",
        std::string("\xff\0\xfe", 3),
        std::string(100000, '['),
    };
    for (const std::string& text : damaged) {
        relaunchWith(text);
        EXPECT_EQ(playerKind, Kind::NEW_USER);
        expectNewPlayer();
        save();
        // The seed shows that a sound file has replaced the damaged one.
        EXPECT_EQ(onDisk()["seed"], 0);
    }
    // The first copy takes the plain name and the later ones count up from 1, so damaged[2] is
    // found under "err.2" and no copy replaces an earlier one.
    EXPECT_EQ(keptAside(), damaged[0]);
    for (std::size_t index = 1; index < damaged.size(); ++index) {
        EXPECT_EQ(keptAside("." + std::to_string(index)), damaged[index]);
    }
}

TEST_F(SaveFileTest, ASaveThatCannotBeReadIsNeverOverwritten)
{
    // Not even a privileged user can read a link to itself, but anybody could rename a file over it.
    const auto path = documents.path() / SAVE;
    stop();
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink(path, path);

    relaunch();
    // The file is there but cannot be read, so the player counts as a returning one although all
    // the values are those of a new player.
    EXPECT_EQ(playerKind, Kind::VISIT);
    expectNewPlayer();
    // Harvesting would normally write the save. That the link is still there afterwards shows that
    // nothing was written or renamed over it.
    turn([] { player().harvestDailyBonus(); });
    stop();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(SaveFileTest, ABadValueReadsAsItsDefaultAndTheRestIsKept)
{
    relaunchWith(R"({"data": {
        "resources": {
            "currency": {"hardcurrency": {"quantity": 77, "max": "lots"}, "softcurrency": {"quantity": 1e300}},
            "xp": {"xp": {"quantity": "12"}},
            "booster": [1, 2],
            "level": {"chap1_1": {"quantity": 1}, "chap1_9": null},
            "chapter": {"chap2": {"quantity": 1}, "chap99999999999": {}, "x": {}}},
        "profile": {"locale": 5, "country": "DE", "facebookConnect": "yes", "data": {
            "levels": {"chap1_1": {"nbFail": -4, "stars": 9, "time": 1e18, "hits": 8}, "chap1_2": "won"},
            "task": {"chap1_task": {"active": "1", "dateBegin": "soon", "harvest": "1"}}}},
        "dailyBonus": {"date": 20260115}, "music": 7, "sound": 1, "trackers": "none",
        "promotions": {"a": 1, "b": [3, {"date": []}]}, "wallets": {"gift": [4, {"type": 1}]}}})");

    // Bad values inside a sound structure do not make the save a damaged one, so no copy is kept.
    EXPECT_EQ(playerKind, Kind::VISIT);
    EXPECT_FALSE(keptAside());
    // The null entry of chap1_9 does not count as a level held, otherwise the position would be
    // 10. The two odd chapter ids do not move the current chapter away from chap2.
    EXPECT_EQ(player().getMyidStory(), 2);
    EXPECT_EQ(player().getCurrentChapterId(), "chap2");
    save();
    // Only the bad part is lost. The quantity 77 survives its unusable "max", and the 8 hits
    // survive the -4 failures, 9 stars and huge time beside them, which all become 0. An empty
    // object stays as an entry with quantity 0, while null or an array is dropped. The task with
    // an unreadable date falls back to not started but keeps its harvest mark.
    EXPECT_EQ(onDisk()["data"], nlohmann::json::parse(R"({
        "resources": {
            "currency": {"hardcurrency": {"quantity": 77}, "softcurrency": {"quantity": 0}},
            "xp": {"xp": {"quantity": 0}},
            "level": {"chap1_1": {"quantity": 1}},
            "chapter": {"chap2": {"quantity": 1}, "chap99999999999": {"quantity": 0}, "x": {"quantity": 0}}},
        "profile": {
            "firstname": "Player", "picture": "", "pic_square": "", "pic_large": "", "locale": "", "country": "DE",
            "data": {"levels": {"chap1_1": {"nbFail": 0, "stars": 0, "time": 0, "hits": 8}},
                     "task": {"chap1_task": {"active": "0", "dateBegin": null, "harvest": "1"}}}},
        "music": 0, "sound": 1})"));
}

TEST_F(SaveFileTest, ASaveWithoutItsInventoryLoadsButIsKeptAsideToo)
{
    // The profile is there, so the save loads, but its inventory stands under an unknown key. The
    // copy preserves what the next save would not contain.
    const std::string text = R"({"data": {"profile": {}, "music": 1, "resourcez": {"level": {}}}})";
    relaunchWith(text);
    EXPECT_EQ(Settings::current().MUSIC_MUTE, 1);
    EXPECT_EQ(keptAside(), text);
}

TEST_F(SaveFileTest, NoSaveBringsDebts)
{
    // The debt comes from two sides, -40 held and -7 from a wallet, and neither may take the
    // balance below 0.
    relaunchWith(R"({"data": {"profile": {}, "resources": {"currency": {"hardcurrency": {"quantity": -40}}},
        "wallets": {"gift": [{"type": "currency", "quantity": -7, "values": "hardcurrency"}]}}})");
    EXPECT_EQ(player().hardCurrency(), 0);
}

TEST_F(SaveFileTest, ThePositionComesFromTheHighestLevelAndChapterHeld)
{
    relaunchWith(R"({"data": {"profile": {}, "resources": {
        "level": {"chap2_2": {"quantity": 1}, "chap1_3": {"quantity": 1}, "chap3_1": {"quantity": 0},
                  "nowhere": {"quantity": 1}},
        "chapter": {"chap10": {"quantity": 0}, "chap2": {"quantity": 1}}}}})");
    // The highest level held is chap2_2, number 17, so the next is 18. chap3_1 has quantity 0 and
    // does not count, otherwise the result would be 32.
    EXPECT_EQ(player().getMyidStory(), 18);
    // For a chapter quantity 0 is enough. The numbers are compared as numbers, since as text
    // "chap10" would come before "chap2".
    EXPECT_EQ(player().getCurrentChapterId(), "chap10");
    EXPECT_NE(player().getLevelSaveData("chap1_3"), nullptr);
    EXPECT_EQ(player().getLevelSaveData("chap3_1"), nullptr);
}

TEST_F(SaveFileTest, WalletsAreGrantedOnceAndCostNothingElseOfTheSave)
{
    relaunchWith(R"({"data": {"profile": {}, "music": 1, "dailyBonus": {"date": "2026-01-15 08:00:00"},
        "wallets": {"gift": [{"type": "currency", "quantity": 7, "values": "hardcurrency"}]}}})");
    relaunch();
    // Two launches have happened, and a wallet granted at each would give 14. It is not 47 either,
    // since a save without currency does not receive a new player's 40.
    EXPECT_EQ(player().hardCurrency(), 7);
    EXPECT_EQ(Settings::current().MUSIC_MUTE, 1);
    EXPECT_FALSE(player().canHarvestDailyBonus());
}

TEST_F(SaveFileTest, TheResetPutsANewPlayerInMemoryAndOnTheDisk)
{
    turn([] {
        CRewardManager::getInstance().addRewards(level(19).rewardsOfStep(1));
        player().harvestDailyBonus();
    });
    ASSERT_EQ(player().getMyidStory(), 20);

    // Stays empty until the answer comes, so waiting for it and failing can be told apart.
    std::optional<bool> succeeded;
    turn([&] { CSaveFile::getInstance().resetPlayer({this, [&](bool done) { succeeded = done; }}); });
    ASSERT_TRUE(waitUntil([&] { return succeeded.has_value(); }));
    EXPECT_EQ(succeeded, true);
    expectNewPlayer();

    relaunch();
    // A returning player with a new player's values: the reset has written a file and not just
    // removed the old one.
    EXPECT_EQ(playerKind, Kind::VISIT);
    expectNewPlayer();
}

TEST_F(SaveFileTest, WithoutTheTemplateTheStartStillEndsAndNothingIsSaved)
{
    const TempDirectory data;
    for (const char* folder : {"resource", "fonts"}) {
        // Only these two folders are linked, so the template for a new player is missing from the
        // data. The target is absolute because a relative one would be resolved from the folder
        // that holds the link.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(options.dataDirectory) / folder,
                                                  data.path() / folder);
    }
    options.dataDirectory = data.path().string();
    relaunch();
    EXPECT_EQ(player().getMyidStory(), 1);
    // Without the template no player was loaded, so even an explicit save must leave the disk
    // alone.
    save();
    EXPECT_FALSE(documents.read(SAVE));
}

} // namespace

} // namespace plumwick
