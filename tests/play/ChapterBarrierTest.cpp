/*
 * Plays the barrier between the first two chapters through its popup, by tapping named buttons and
 * reading texts, then checks the player's record. A test starts with the first chapter won and a
 * chosen stock of badges, cash and task, and takes one of three ways through: badges, time or
 * payment. The shared ending waits for the chapter to load, expects exactly one tracked unlock,
 * and relaunches so that the save is what gets read. Later tests cut a piece out of the map file
 * before launching and check what is still offered.
 */
#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "support/ErrorLog.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plumwick {
namespace {

constexpr const char* POPUP = "POPUP_UNLOCK_CHAPTER";
constexpr const char* BUY = "POPUP_UNLOCK_CHAPTER/bt_buy";
constexpr const char* OK = "POPUP_UNLOCK_CHAPTER/bt_continue";
constexpr const char* CLOSE = "POPUP_UNLOCK_CHAPTER/bt_close";

// The first barrier asks for 30 badges, an hour or 5 PlumCash. Its task brings 10 experience.
class ChapterBarrierTest : public GameTest {
protected:
    // The defaults are one badge short and exactly the price in cash, so a test names only what it
    // changes.
    struct Traveller {
        int badges = 29;
        int cash = 5;
        bool hasTask = true;
    };

    // Set before the game is launched, so that its tracking requests go to the test's own server.
    ChapterBarrierTest() { options.configuration["trackerHost"] = m_tracker.host(); }

    void launchToTheBarrier(const Traveller& traveller)
    {
        launchAfterWinning(0, [&] { finishFirstChapter(traveller); });
        // Taken after the set-up, so the later difference holds only what passing the barrier
        // brought.
        m_experienceBefore = experience();
        openMap();
        openBarrier();
    }

    void openBarrier()
    {
        tap("zeppelin_barrier/zep_graph");
        await(POPUP);
    }

    void expectSecondChapterBy(const std::string& way, int experienceGained)
    {
        await("LOADING_CHAPTER");
        awaitGone("LOADING_CHAPTER");
        EXPECT_FALSE(shows(POPUP));
        EXPECT_FALSE(shows("POPUP_WAITING"));
        EXPECT_EQ(player().getCurrentChapterId(), "chap2");
        // Compares the whole list, so a second unlock event fails as surely as a missing one.
        EXPECT_EQ(trackedUnlocks(), std::vector{way + " CHAPTER_2"});

        // What follows is read after a restart and so proves that the chapter and the experience
        // were saved.
        relaunch();
        EXPECT_EQ(player().getNbResouces("chapter", "chap2"), 1);
        EXPECT_EQ(experience() - m_experienceBefore, experienceGained);
    }

    std::vector<std::string> trackedUnlocks() const
    {
        std::vector<std::string> unlocks;
        // Looking up a missing field adds an empty one to the form, which is why the reference is
        // not const.
        for (TestServer::Received& request : m_tracker.received()) {
            if (request.form["d1"] == "CHAPTER" && request.form["d3"].starts_with("UNLOCK_")) {
                unlocks.push_back(request.form["d3"] + " " + request.form["d2"]);
            }
        }
        return unlocks;
    }

    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }

    // From the next start on, the packed files are those of the game but for the map file, from which the
    // first text from `from` up to the end of the first `to` after it is cut.
    void cutFromTheMap(const std::string& from, const std::string& to)
    {
        namespace fs = std::filesystem;
        // A link's relative target is resolved from the link's own directory, so the targets must
        // be absolute.
        const fs::path shipped = fs::absolute(options.dataDirectory);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path copy = m_data.path() / fs::relative(entry.path(), shipped);
            if (entry.is_directory()) {
                // The iterator reaches a directory before its contents, so the place for each link
                // exists in time.
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        std::ostringstream text;
        text << std::ifstream(shipped / MAP_FILE).rdbuf();
        std::string map = text.str();
        const std::size_t start = map.find(from);
        // Throws if the first text is not in the map, so a cut that no longer matches fails
        // loudly.
        map.erase(start, map.find(to, start) + to.size() - start);
        // The copy is a link to the shipped map. Writing without removing it first would change
        // the shipped file.
        fs::remove(m_data.path() / MAP_FILE);
        m_data.write(MAP_FILE, map);
        options.dataDirectory = m_data.path();
    }

    // No popup took the tap, and the map answers the next one.
    void expectALiveMap()
    {
        // Gives a popup the time it would need to appear before its absence is checked.
        frames(ENTRANCE_FRAMES);
        EXPECT_FALSE(shows(POPUP));
        tap("level_15");
        awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
        awaitGone("POPUP_INTRO_EXTRO");
    }

    static void finishFirstChapter(const Traveller& traveller)
    {
        for (const CLevelDescClient& level : CCtrlMapData::getInstance().getChapterByIdStory(1)->levelsDesc) {
            ResourceList rewards = level.rewardsOfStep(CLevelDescClient::STEP_BASE);
            // Level 15 also rewards the task. Dropping it here gives a player who has won the
            // chapter but has no task record.
            std::erase_if(rewards, [&](const CGameResource& reward) {
                return reward.type == "task" && !traveller.hasTask;
            });
            CRewardManager::getInstance().addRewards(rewards);
        }
        // The rewards may have brought cash of their own, so all of it is spent before the wanted
        // amount is added.
        player().spend({CGameResource::of("currency", "hardcurrency", player().hardCurrency())});
        player().addResource(CGameResource::of("currency", "hardcurrency", traveller.cash));
        // Reckons one badge for each level won and adds only the difference.
        player().addResource(
            CGameResource::of("badge", "chap1", traveller.badges - Constants::LEVELS_PER_CHAPTER));
        ASSERT_EQ(player().getTaskById("chap1_task") != nullptr, traveller.hasTask);
    }

private:
    static constexpr const char* MAP_FILE = "resource/master/resource/map/map.xml";

    // A negative count is taken as 0, so it cannot distort the difference between two readings.
    static int experience() { return std::max(0, player().getNbResouces("xp", "xp")); }

    TestServer m_tracker;
    TempDirectory m_data;
    int m_experienceBefore = 0;
};

TEST_F(ChapterBarrierTest, EnoughBadgesOpenItWithoutTheTasksRewardEvenWhenTheTimeIsUp)
{
    launchToTheBarrier({.badges = 30});
    // The hour has passed too, so both ways are open. The badges must win, which shows in the
    // tracked way and in the experience staying the same.
    game->skipCalendar(3600);
    frames(60);
    shot("barrier-badges");
    EXPECT_EQ(textOf("medals_check/txt"), "30");
    EXPECT_TRUE(shows("POPUP_UNLOCK_CHAPTER/txt_2"));
    EXPECT_FALSE(shows(BUY) || shows(CLOSE) || shows("unlock_timer"));

    tap(OK);
    expectSecondChapterBy("UNLOCK_BADGES", 0);
    EXPECT_EQ(player().hardCurrency(), 5);
}

TEST_F(ChapterBarrierTest, TheCountdownOpensItWhileThePlayerWatches)
{
    launchToTheBarrier({});
    shot("barrier-shut");
    EXPECT_EQ(textOf("unlock_reminder/txt_2"), "30");
    tap(CLOSE);
    EXPECT_FALSE(player().owns("chapter", "chap2"));

    // Opened between two ticks, the popup reads 3 seconds, and its third reading comes too early to be 0.
    frames(3);
    // Leaves 3.99 seconds, which the popup shows as 3.
    game->skipCalendar(player().getTaskById("chap1_task")->timeRemaining() - 3.99);
    openBarrier();
    EXPECT_FALSE(shows(OK));
    await(OK, 90);
    shot("barrier-time");
    EXPECT_EQ(textOf("unlock_timer/txt_1"), "Time up! The adventure continues!");
    EXPECT_FALSE(shows(BUY) || shows(CLOSE));

    tap(OK);
    expectSecondChapterBy("UNLOCK_TIME", 10);
    EXPECT_EQ(player().hardCurrency(), 5);
}

TEST_F(ChapterBarrierTest, PlumCashOpensItAndIsSpentOnceHoweverOftenThePlayerTaps)
{
    launchToTheBarrier({.cash = 1234});
    EXPECT_EQ(textOf("POPUP_UNLOCK_CHAPTER/hc_counter/txt"), "1,234");
    tap(BUY);
    frames(10);
    shot("barrier-paying");
    // The price is on its way out but the chapter has not opened yet. The next two taps fall in
    // this gap and must neither pay again nor close the popup.
    EXPECT_EQ(textOf("feedback_hc_buy/txt"), "-5");
    tap(BUY);
    tap(CLOSE);
    EXPECT_TRUE(shows(POPUP));

    expectSecondChapterBy("UNLOCK_BUY", 10);
    // 1234 less a single price of 5.
    EXPECT_EQ(player().hardCurrency(), 1229);
    EXPECT_EQ(player().getTaskById("chap1_task")->state(), CSaveTask::STATE_END);
    EXPECT_TRUE(player().getTaskById("chap1_task")->harvest);
}

TEST_F(ChapterBarrierTest, TooLittlePlumCashBuysNothingAndLeavesEveryButtonWorking)
{
    launchToTheBarrier({.cash = 4});
    tap(BUY);
    frames(60);
    EXPECT_EQ(player().hardCurrency(), 4);
    EXPECT_FALSE(player().owns("chapter", "chap2"));
    tap(CLOSE);
    EXPECT_FALSE(shows(POPUP));

    openBarrier();
    // Another failed purchase must leave the popup able to notice that the time is up and to show
    // its button.
    tap(BUY);
    game->skipCalendar(3600);
    awaitAndTap(OK);
    expectSecondChapterBy("UNLOCK_TIME", 10);
}

TEST_F(ChapterBarrierTest, AMissingTaskRecordIsMadeStartedAndSaved)
{
    launchToTheBarrier({.hasTask = false});
    // Opening the popup has created the missing task and started it: of a full hour, 59 whole
    // minutes remain.
    EXPECT_EQ(textOf("unlock_timer/timer_txt_2"), "59");

    // Restarts before the barrier is passed, so the record must have been saved when it was made.
    relaunch();
    ASSERT_NE(player().getTaskById("chap1_task"), nullptr);
    EXPECT_EQ(player().getTaskById("chap1_task")->state(), CSaveTask::STATE_RUN);
    openMap();
    openBarrier();
    tap(BUY);
    expectSecondChapterBy("UNLOCK_BUY", 10);
    EXPECT_EQ(player().hardCurrency(), 0);
}

TEST_F(ChapterBarrierTest, WithoutItsTaskTheBarrierOffersTheBadgesAloneAndLeavesTheMapLive)
{
    // Has to come before the launch, which reads the data directory. The same holds for the other
    // cuts below.
    cutFromTheMap(R"(<task id="chap1_task")", "</task>");
    ErrorLog errors;
    launchToTheBarrier({.hasTask = false});
    EXPECT_THAT(errors.take(), ::testing::HasSubstr("map.map.xml: chapter chap1 has no timed task"));
    shot("barrier-without-task");
    EXPECT_EQ(textOf("unlock_reminder/txt_2"), "30");
    EXPECT_FALSE(shows(BUY) || shows("unlock_timer") || shows("POPUP_UNLOCK_CHAPTER/txt_3"));
    tap(CLOSE);
    expectALiveMap();

    // The thirtieth badge, added while the map is open. The barrier must count anew when it is
    // next tapped.
    turn([] { player().addResource(CGameResource::of("badge", "chap1", 1)); });
    openBarrier();
    tap(OK);
    expectSecondChapterBy("UNLOCK_BADGES", 0);
}

TEST_F(ChapterBarrierTest, WithoutItsBadgeConditionTheBarrierOffersTimeAndPlumCash)
{
    cutFromTheMap(R"(<condition type="badge" valueS="chap1")", "/>");
    ErrorLog errors;
    // Well above the usual 30, to show that badges open nothing once the condition is gone.
    launchToTheBarrier({.badges = 45});
    EXPECT_THAT(errors.take(), ::testing::HasSubstr("chapter chap1 has no badge condition on its barrier"));
    EXPECT_FALSE(shows("unlock_reminder") || shows(OK));
    tap(BUY);
    expectSecondChapterBy("UNLOCK_BUY", 10);
}

TEST_F(ChapterBarrierTest, ABarrierWithNoWayThroughOpensNoPopupAndLeavesTheMapLive)
{
    // One cut from the barriers to the end of the tasks removes both the badge condition and the
    // timed task.
    cutFromTheMap("<barriers>", "</tasks>");
    // Launches by hand because launchToTheBarrier waits for a popup that must not come here.
    launchAfterWinning(0, [] { finishFirstChapter({.hasTask = false}); });
    openMap();
    tap("zeppelin_barrier/zep_graph");
    expectALiveMap();
}

} // namespace
} // namespace plumwick
