/*
 * Checks what a finished play brings: badges, tracker records, the countdown at the end of a
 * chapter and achievements. The play is put into the shared CScoreClient, applyRewards works out
 * what it earns on a level, and the outcome is read from the reward manager, the player and the
 * tracker's queue. Badges stay with the player from one play to the next, so the order of the
 * plays within a test matters.
 */
#include "client/controller/CRewardManager.h"
#include "client/data/CScoreClient.h"
#include "client/services/CGoogleAnalytics.h"
#include "runtime/io/Json.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

namespace plumwick {

namespace {

using ::testing::ElementsAre;

class RewardsTest : public PlayerTest {
protected:
    // Offline, tracker records wait in a queue where they can be read.
    void SetUp() override
    {
        PlayerTest::SetUp();
        game->setNetwork(NetworkType::NONE);
    }

    static CRewardManager& rewards() { return CRewardManager::getInstance(); }

    // The badges that the play earns: base, booster and hit, such as "B-H".
    static std::string finish(int story, const CScoreClient& play)
    {
        // applyRewards is given only the level, so the play must already be in the shared score
        // when it is called.
        CScoreClient::getInstance() = play;
        rewards().applyRewards(level(story));
        return {rewards().winBadgeBase ? 'B' : '-', rewards().winBadgeBooster ? 'O' : '-',
                rewards().winBadgeHit ? 'H' : '-'};
    }

    static std::vector<std::string> tracked()
    {
        // Reading leaves the records in the queue, so each call gives all that wait there. The
        // fields are joined as d1, d3, d2, and a missing one becomes an empty text.
        std::vector<std::string> lines;
        for (const Json& record : *CGoogleAnalytics::getInstance().arrayTracker()) {
            lines.push_back(record.value("d1", "") + " " + record.value("d3", "") + " " +
                            record.value("d2", ""));
        }
        return lines;
    }
};

TEST_F(RewardsTest, EqualKeysAreMergedInTheOrderOfTheirFirstAppearance)
{
    const auto of = CGameResource::of;
    // Type and name together form the key: the badges of two chapters stay apart, while 1 and 4 xp
    // become 5 in the first place.
    EXPECT_THAT(CRewardManager::assembleRewards(
                    {of("xp", "xp", 1), of("badge", "chap1", 1), of("badge", "chap2", 1), of("xp", "xp", 4)}),
                ElementsAre(of("xp", "xp", 5), of("badge", "chap1", 1), of("badge", "chap2", 1)));
}

TEST_F(RewardsTest, EachBadgeIsEarnedOnceByThePlayThatDeservesIt)
{
    EXPECT_EQ(finish(1, {.hits = 2}), "---");
    EXPECT_EQ(player().getMyidStory(), 1);

    // Seven hits are one too many for the hit badge and the booster rules out the booster badge,
    // so only the base badge remains.
    EXPECT_EQ(finish(1, {.win = true, .useBooster = true, .hits = 7}), "B--");
    EXPECT_EQ(rewards().idLevelWon, "chap1_1");
    EXPECT_EQ(player().getMyidStory(), 2);

    // Emptied by hand, so that the check further down shows that winning the same level again does
    // not fill it.
    rewards().idLevelWon.clear();
    // Using the solution does not cost the hit badge; it only changes the name under which the
    // badge is tracked, to SOLUTION_BADGE_HIT.
    EXPECT_EQ(finish(1, {.win = true, .useBooster = true, .hits = 6, .solutionActived = true}), "--H");
    EXPECT_EQ(finish(1, {.win = true, .hits = 6}), "-O-");
    EXPECT_EQ(finish(1, {.win = true, .hits = 6}), "---");

    EXPECT_EQ(rewards().idLevelWon, "");
    EXPECT_FALSE(rewards().showZeppelin);
    EXPECT_EQ(player().getNbResouces("badge", "chap1"), 3);
    EXPECT_EQ(CCtrlMapData::getInstance().getNbBadgesWonInChapter("chap1"), 3);
    EXPECT_EQ(CCtrlMapData::getNbBadgesWonAllChapters(), 3);
    EXPECT_THAT(tracked(), ElementsAre("LEVEL BADGE_BASE LEVEL_1", "LEVEL SOLUTION_BADGE_HIT LEVEL_1",
                                       "LEVEL BADGE_BOOSTER LEVEL_1"));
}

TEST_F(RewardsTest, TheEndOfAChapterStartsItsCountdownUnlessItIsTheLast)
{
    // Level 15 is the last of chapter 1. The booster and the 999 hits keep the other two badges
    // away, which leaves one badge record before that of the chapter.
    finish(15, {.win = true, .useBooster = true, .hits = 999});
    EXPECT_TRUE(rewards().showZeppelin);
    EXPECT_THAT(tracked(), ElementsAre("LEVEL BADGE_BASE LEVEL_15", "CHAPTER AVAILABLE CHAPTER_2"));
    EXPECT_EQ(player().getTaskById("chap1_task")->state(), CSaveTask::STATE_RUN);

    // Level 90 ends the last chapter. Its task is given to the player but stays in its first
    // state, as no chapter follows.
    finish(90, {.win = true});
    EXPECT_FALSE(rewards().startTask);
    EXPECT_EQ(player().getTaskById("chap6_task")->state(), CSaveTask::STATE_INIT);
}

TEST_F(RewardsTest, AchievementsFollowTheStory)
{
    const auto countWon = [] {
        const CAchievementManager& manager = CAchievementManager::getInstance();
        return std::ranges::count_if(manager.achievements(),
                                     [&](const CAchievData& entry) { return manager.achievIsWon(entry.id); });
    };
    finish(1, {});
    EXPECT_EQ(countWon(), 0);
    // Each pair is a story level and the total won by then. The totals add up because all the
    // plays belong to the same player.
    for (const auto& [story, won] : {std::pair(1, 1), {14, 3}, {15, 4}, {46, 7}, {90, 11}}) {
        finish(story, {.win = true});
        EXPECT_EQ(countWon(), won) << story;
    }
}

TEST_F(RewardsTest, AnAchievementNeedsAnIdOnTheDevicesServiceAndIsNotUnlockedTwice)
{
    const XmlDocument file(R"(<data><achievements>
        <achievement id="apple" id_GameCenter="gc"/>
        <achievement id="google" id_GooglePlay="gp"/>
        <achievement id="reported" id_GooglePlay="known" id_GameCenter="gc2"/>
        </achievements></data>)");
    for (const auto os : {Options::Os::ANDROID, Options::Os::IOS}) {
        options.os = os;
        relaunch();
        // Fetched after the relaunch, so that it is the manager of the game now running under the
        // chosen system.
        CAchievementManager& manager = CAchievementManager::getInstance();
        manager.createDataAchievements(file.root());
        // Recorded as won before the check, which then passes over "reported" under both systems.
        manager.addAchievWon("known");
        manager.checkAchievements();
        EXPECT_EQ(manager.achievIsWon("apple"), os == Options::Os::IOS);
        EXPECT_EQ(manager.achievIsWon("google"), os == Options::Os::ANDROID);
        EXPECT_FALSE(manager.achievIsWon("reported"));
    }
}

} // namespace

} // namespace plumwick
