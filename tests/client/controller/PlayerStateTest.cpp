/*
 * Checks the rules by which a player's state changes: costs, gains, scores, energy, the daily
 * bonus, tasks, conditions, promotions and friends. The tests change the one shared player and
 * read it back through its getters, counting bus events where listeners must be told. Time moves
 * in more than one way here: frames run the energy refill, while a skipped calendar brings the
 * daily bonus back and carries a task on across a relaunch.
 */
#include "client/controller/CConditionsManager.h"
#include "client/data/CScoreClient.h"
#include "client/event/EventClient.h"
#include "runtime/io/Json.h"
#include "support/PlayerTest.h"

namespace plumwick {

namespace {

class PlayerStateTest : public PlayerTest {
protected:
    static CGameResource cash(double quantity)
    {
        return CGameResource::of("currency", "hardcurrency", quantity);
    }
    static CGameResource energy(double quantity) { return CGameResource::of("energy", "energy", quantity); }

    // saveScore receives only the level and takes the play from the shared CScoreClient, so the
    // play has to be stored there first.
    static void record(const CScoreClient& play)
    {
        CScoreClient::getInstance() = play;
        player().saveScore(level(1));
    }
};

TEST_F(PlayerStateTest, NeverHeldIsNotTheSameAsNoneLeft)
{
    const auto updates = countOnBus(EventClient::HARDCURRENCY_UPDATED);
    // A quantity of -1 means never held and 0 means used up. That is why even a cost of zero
    // solutions is refused to a player who never had one.
    EXPECT_EQ(player().getNbResouces("solution", "chap1_1"), -1);
    EXPECT_FALSE(player().checkCosts({CGameResource::of("solution", "chap1_1", 0)}));
    // A new player has 40 hard currency, so a cost of 40 is just covered. In the next check 41 is
    // one too many, and the affordable energy beside it does not help.
    EXPECT_TRUE(player().checkCosts({cash(40)}));
    EXPECT_FALSE(player().checkCosts({energy(1), cash(41)}));

    player().spend({cash(40), CGameResource::of("solution", "chap1_1")});
    EXPECT_EQ(player().getNbResouces("currency", "hardcurrency"), 0);
    EXPECT_FALSE(player().owns("solution", "chap1_1"));

    player().addResource(cash(2.5));
    // The balance is 2.5 by now, but hardCurrency() gives whole units. The two events belong to
    // the spending and to the gain; the checks before them sent none.
    EXPECT_EQ(player().hardCurrency(), 2);
    EXPECT_EQ(*updates, 2);
}

TEST_F(PlayerStateTest, StartingALevelIsFreeButWritesTheSave)
{
    turn([] { EXPECT_TRUE(player().payStartingCost(level(3))); });
    // The energy stays at its full 100, yet the current level has changed, so the save has to be
    // written although nothing was paid.
    EXPECT_EQ(player().getCurrentLevelId(), "chap1_3");
    EXPECT_EQ(player().getNbEnergyLeft(), 100);
    EXPECT_TRUE(documents.read(SAVE));
}

TEST_F(PlayerStateTest, TheStoryPositionOnlyMovesForwards)
{
    // Winning chap1_12 puts the position on the level after it, 13. A lower level, the same one
    // again and an unknown id must all leave it there, while the quantity of chap1_3 still counts
    // both grants.
    for (const char* levelId : {"chap1_12", "chap1_3", "chap1_3", "nowhere"}) {
        player().addResource(CGameResource::of("level", levelId));
        EXPECT_EQ(player().getMyidStory(), 13) << levelId;
    }
    EXPECT_EQ(player().getNbResouces("level", "chap1_3"), 2);
}

TEST_F(PlayerStateTest, ALevelKeepsItsBestWinAndCountsItsLosses)
{
    player().addResource(CGameResource::of("badgeBase", "chap1_1"));
    record({.time = 40, .win = true, .hits = 8});
    record({.time = 55, .win = true, .hits = 6});
    record({.time = 30, .win = true, .hits = 9});
    record({.time = 2, .hits = 1});
    // Time and hits are kept separately: 30 comes from the third play and 6 from the second. The
    // lost play was lower in both, with 2 and 1, but adds only to nbFail. The one star stands for
    // the badge granted at the start.
    EXPECT_EQ(player().getLevelsObject().dump(), R"({"chap1_1":{"nbFail":1,"stars":1,"time":30,"hits":6}})");
}

TEST_F(PlayerStateTest, EnergyRefillsAPointEveryNinetySecondsAndNeverPassesItsMaximum)
{
    const auto updates = countOnBus(EventClient::ENERGIES_UPDATED);
    const auto seconds = countOnBus(EventClient::UPDATE_TIME_ENERGY);
    // addResource returns the quantity that really went in. At the maximum that is 0, and no event
    // is sent.
    EXPECT_EQ(player().addResource(energy(3)), 0);
    EXPECT_EQ(*updates, 0);

    player().spend({energy(6)});
    // A second has 30 frames, so this stops one second before the refill. The 40 frames that
    // follow pass the ninetieth second and bring one point, from 94 to 95.
    frames(89 * 30);
    EXPECT_EQ(player().getNbEnergyLeft(), 94);
    frames(40);
    EXPECT_EQ(player().getNbEnergyLeft(), 95);
    EXPECT_EQ(*seconds, 89);
    EXPECT_NE(player().timerEnergy(), 0U);

    // Only five of the ten points fit between 95 and 100. Reaching the maximum also ends the
    // countdown, so timerEnergy() is 0 again. The three updates come from the spending, the refill
    // and this gain.
    EXPECT_EQ(player().addResource(energy(10)), 5);
    EXPECT_EQ(player().getNbEnergyLeft(), 100);
    EXPECT_EQ(player().timerEnergy(), 0U);
    EXPECT_EQ(*updates, 3);
}

TEST_F(PlayerStateTest, TheDailyBonusComesBackAtMidnight)
{
    const auto updates = countOnBus(EventClient::UPDATE_DAILY_BONUS);
    player().harvestDailyBonus();
    EXPECT_EQ(*updates, 1);
    // The test clock starts at 10:00, so midnight is 14 hours away. The first skip ends five
    // seconds before it and the second five seconds after.
    game->skipCalendar(14 * 3600 - 5);
    EXPECT_FALSE(player().canHarvestDailyBonus());
    game->skipCalendar(10);
    EXPECT_TRUE(player().canHarvestDailyBonus());

    // An earlier day gives true even across a change of year. A date in the future gives false, so
    // a save stamped ahead of the clock yields no bonus.
    EXPECT_TRUE(CSaveDailyBonus{"2025-12-31 23:59:59"}.compareDate());
    EXPECT_FALSE(CSaveDailyBonus{"2026-02-01 00:00:00"}.compareDate());
}

TEST_F(PlayerStateTest, ATaskCountsDownWhileTheGameIsClosedAndCanBeHurried)
{
    // Looks the task up at each use, because the relaunch below loads the player anew and a
    // pointer taken earlier would belong to the old one.
    const auto task = [] { return player().getTaskById("chap1_task"); };
    turn([] { player().addResource(CGameResource::of("task", "chap1_task")); });
    const double duration = task()->data()->duration;
    EXPECT_EQ(task()->state(), CSaveTask::STATE_INIT);
    EXPECT_EQ(task()->timeRemaining(), duration);

    turn([&] { task()->start(); });
    turn([&] { task()->advanceTime(100); });
    game->skipCalendar(200);
    relaunch();
    EXPECT_EQ(task()->state(), CSaveTask::STATE_RUN);
    // 100 seconds were hurried and 200 passed while the calendar was skipped, which makes 300. The
    // tolerance leaves room for the time that the turns and the relaunch take.
    EXPECT_NEAR(task()->timeRemaining(), duration - 300, 1.5);

    // Without an argument advanceTime takes off all the time that is left.
    turn([&] { task()->advanceTime(); });
    EXPECT_EQ(task()->state(), CSaveTask::STATE_END);
    EXPECT_EQ(task()->timeRemaining(), 0);
}

TEST_F(PlayerStateTest, ConditionsAreGroupsJoinedByOr)
{
    const CConditionsManager& manager = CConditionsManager::getInstance();
    // A new player has exactly 40 hard currency and stands at story level 1, so the first
    // condition is just met and the second just missed.
    const CCondition holds("currency", "hardcurrency", 40, ">=");
    const CCondition fails("level.story", "", 1, ">");
    const CCondition separator("OR");
    // All the conditions of a group must hold, and one such group is enough. An empty group holds
    // too, so an empty list passes, and so does a failing condition followed by a bare separator.
    EXPECT_TRUE(manager.checkConditions(ConditionList()));
    EXPECT_TRUE(manager.checkConditions(ConditionList{holds, fails, separator, holds}));
    EXPECT_TRUE(manager.checkConditions(ConditionList{holds, separator, fails}));
    EXPECT_TRUE(manager.checkConditions(ConditionList{fails, separator}));
    EXPECT_FALSE(manager.checkConditions(ConditionList{fails, holds, separator, fails}));

    EXPECT_EQ(manager.getValueQty(CCondition("game.time")), 0);
    EXPECT_EQ(manager.getValueQty(CCondition("anything.else")), -1);
}

TEST_F(PlayerStateTest, ALevelUnlocksOnceWhatItNeedsIsOwned)
{
    const auto isOpen = [](int story) {
        return CConditionsManager::getInstance().checkConditions(level(story).conditions, true);
    };
    EXPECT_TRUE(isOpen(1));
    EXPECT_FALSE(isOpen(2));
    // Quantity 0 is enough here: having an entry for the level is what opens the next one.
    player().addResource(CGameResource::of("level", "chap1_1", 0));
    EXPECT_TRUE(isOpen(2));

    // Level 16 is the first of chapter 2. Unlike the level above, a chapter with quantity 0 does
    // not open it, and one of quantity 1 does, without level 15 being owned.
    player().addResource(CGameResource::of("chapter", "chap2", 0));
    EXPECT_FALSE(isOpen(16));
    player().addResource(CGameResource::of("chapter", "chap2"));
    EXPECT_TRUE(isOpen(16));
}

TEST_F(PlayerStateTest, APromotionRemembersItsLastStartAndView)
{
    relaunchWith(R"({"data": {"profile": {}, "promotions": {"offer": [
        {"date": "2026-01-15 09:00:00", "type": "start"}, {"date": "2026-01-15 08:00:00", "type": "view"}]}}})");
    const double started = player().getLastTimePromoShown("offer");
    // The view was an hour before the start, which is 3600000 milliseconds. Without a type the
    // later of the two is given: first the start, and further down the view that has just been
    // set.
    EXPECT_EQ(player().getLastTimePromoShown("offer", "view"), started - 3600000);
    EXPECT_EQ(player().getLastTimePromoShown("other"), 0);

    player().setLastTimePromoShown("offer", "view");
    EXPECT_EQ(player().getLastTimePromoShown("offer"), app().now());
    EXPECT_EQ(player().getLastTimePromoShown("offer", "start"), started);
}

TEST_F(PlayerStateTest, FriendsComeFromTheSocialRepliesAndGoAtLogOut)
{
    CSaveProfile& profile = player().getProfile();
    EXPECT_FALSE(profile.getRandFriends());
    profile.updateDataPlayer(
        Json::parse(R"({"first_name": "Ada", "id": "1", "picture": {"data": {"url": "a.png"}}})"));
    // Score 30 carries the id that the profile has just received, so it is the player's own and is
    // left out. The entry without a user and the bare 7 are skipped, and the two friends with 12
    // points share one key.
    profile.parsePosFriendsInMap(Json::parse(R"({"data": [{"score": 30, "user": {"id": "1"}}, {"score": 4}, 7,
        {"score": 12, "user": {"id": "2", "first_name": "Bo"}}, {"score": 12, "user": {"id": "3"}}]})"));
    profile.parseInvitableFriends(Json::parse(R"({"data": [{"id": "9"}, {"id": "4", "first_name": "Zoe"},
        {"id": "5", "first_name": "ben"}, {"id": "6", "first_name": "Al"}]})"));

    EXPECT_EQ(profile.firstname, "Ada");
    EXPECT_EQ(profile.pictureLarge, "a.png");
    ASSERT_EQ(player().getPosFriends().size(), 1U);
    EXPECT_EQ(player().getPosFriends().at(12).size(), 2U);
    // Asking for more than there are gives what there is: three, as the entry without a name is
    // dropped. The order ignores case, otherwise "ben" would come after "Zoe".
    const FriendList invitable = profile.getRandFriends(9).value();
    ASSERT_EQ(invitable.size(), 3U);
    EXPECT_EQ(invitable[0].fName + invitable[1].fName + invitable[2].fName, "AlbenZoe");
    EXPECT_EQ(profile.getRandFriends(2)->size(), 2U);

    const auto logOuts = countOnBus(EventClient::FACEBOOK_LOG_OUT);
    profile.removeDataFacebook();
    EXPECT_EQ(*logOuts, 1);
    EXPECT_EQ(profile.firstname, "Player");
    EXPECT_EQ(profile.imgPlayer, nullptr);
    // After the log-out there is no list at all, just as before the first reply, which is not the
    // same as an empty list.
    EXPECT_FALSE(profile.getRandFriends());
    EXPECT_TRUE(player().getPosFriends().empty());
}

} // namespace

} // namespace plumwick
