/*
 * Kills the real program while it saves, then checks that the save is whole, that the next start
 * loads it and that goods and cash agree. SetUp makes a starting save, plays the trip inside the
 * test while noting its taps and frames, and replays it once to learn which commands change the
 * save file. Each kill then starts again from that save, with the same clock and seed, and runs up
 * to one of those commands. The replay must match the recording, or the noted deals and commands
 * would mean nothing.
 */
#include "FolderWatch.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/level/CLevelView.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/io/Json.h"
#include "runtime/time/LocalTime.h"
#include "support/BoardPlayer.h"
#include "support/CampaignPlayer.h"
#include "support/Dice.h"
#include "support/GameTest.h"
#include "support/Process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>

#include <array>
#include <csignal>
#include <thread>

namespace plumwick {
namespace {

// The shopper stands at the third barrier, beyond which lie two levels with bombs: quick to lose.
constexpr int LEVELS_WON = 45;
constexpr int CASH = 500;
constexpr int SECONDS_A_DAY = 24 * 3600;
constexpr int LONGEST_DELAY_MICROSECONDS = 300;
// The inotify events of a commit that writes a temporary file and renames it over the save, in the
// order in which they come.
constexpr std::array<std::uint32_t, 4> STEPS_OF_A_COMMIT{IN_OPEN, IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_TO};

// One of the things that change the player's cash, and the place in the save that shows its goods.
struct Deal {
    // A JSON pointer into the save.
    std::string goods;
    // What the cash fell by. A deal that brings cash in has a negative price: 500 less -20 is 520.
    int price = 0;
};

int cashIn(const Json& save)
{
    return save.at("/data/resources/currency/hardcurrency/quantity"_json_pointer);
}

// The test plays a shopping trip once and writes it down as commands. The real program then repeats the trip
// again and again, and is killed in one of its saves each time.
class KillTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The order matters: the recording starts from the save and time made here, and the search
        // for saving commands replays the finished recording.
        prepareShopper();
        recordTrip();
        findSavingCommands();
    }

    // Answers whether the program died in the middle of a commit.
    bool killInASave()
    {
        const std::unique_ptr<Process> program = startTrip();
        const std::size_t fatal = m_dice.oneOf(m_savingCommands);
        // run waits for each answer, so when the fatal command is written the earlier ones are
        // done and only its own save can be cut short.
        for (std::size_t index = 0; index < fatal; ++index) {
            run(*program, m_script[index]);
        }

        if (m_dice.chance(40)) {
            const FolderWatch watch(saveFolder(), IN_OPEN);
            program->write(m_script[fatal]);
            EXPECT_TRUE(watch.awaitEvent());
            // The first way to die: at a random moment shortly after a file of the folder was
            // opened, which may fall between two steps of the commit or after it.
            std::this_thread::sleep_for(std::chrono::microseconds(m_dice.below(LONGEST_DELAY_MICROSECONDS)));
        } else {
            const FolderWatch watch(saveFolder(), m_dice.oneOf(STEPS_OF_A_COMMIT));
            // The second way: exactly at one step of the commit. The watch has to be armed before
            // the command is written, or the event could pass unseen.
            watch.killAtNextEvent(program->id());
            program->write(m_script[fatal]);
            // Unlike in run, a missing answer is no error here, as the program is expected to die
            // before giving one.
            program->readLine();
        }
        program->signal(SIGKILL);
        EXPECT_EQ(program->wait(), 128 + SIGKILL);
        // A commit ends by renaming the temporary file. If that file is still there, the kill came
        // before the rename.
        return documents.read(std::string(SAVE) + ".tmp").has_value();
    }

    void expectNextStartToLoad()
    {
        Process program(commandLine(), Process::Errors::WITH_OUTPUT);
        program.write("frames 90\ntree\n");
        const std::string output = program.readAll();
        EXPECT_TRUE(output.find("bt_play") != std::string::npos) << "no title menu";
        // Only what precedes the tree is searched for messages. Without a tree, find gives npos
        // and the whole output is searched.
        EXPECT_THAT(output.substr(0, output.find("\"tree\"")), testing::Not(testing::HasSubstr("plumwick:")));
        EXPECT_EQ(program.wait(), 0);
    }

    void expectNoDealHalfMade()
    {
        const Json save = savedFile();
        ASSERT_TRUE(save.is_object()) << "the save file is not whole";
        // Works out the cash the save should hold from the goods it shows. Starting at 500 with
        // deals of 30 and 50, a save with only the first must hold 470; goods without payment, or
        // payment without goods, break the sum.
        int cash = cashIn(m_firstSave);
        for (const Deal& deal : m_deals) {
            cash -= hasGoods(save, deal) ? deal.price : 0;
        }
        EXPECT_EQ(cashIn(save), cash);
    }

private:
    void prepareShopper()
    {
        launchAfterWinning(LEVELS_WON - 1, [] {
            CCtrlMyData& data = CCtrlMyData::getInstance();
            data.addResource(CGameResource::of("currency", "hardcurrency", CASH));
            // Spends the whole stock of these badges, so that none is left when the trip comes to
            // buy the next chapter.
            data.spend({CGameResource::of("badge", "chap3", data.getNbResouces("badge", "chap3"))});
        });
        m_player.winNextLevel();
        // The bonus is harvested on the day before, so that the trip can collect it anew today.
        game->skipCalendar(-SECONDS_A_DAY);
        turn([] { CCtrlMyData::getInstance().harvestDailyBonus(); });
        // The way back is shorter by the milliseconds of the clock, which puts it on a whole
        // second: at 250 ms past, it skips 86399.75 seconds. The start time passed to the program
        // is made from whole seconds.
        game->skipCalendar(SECONDS_A_DAY - static_cast<double>(app().now() % 1000) / 1000);
        m_start = LocalTime::fromSeconds(app().now() / 1000);
        restart();
        m_firstSave = savedFile();
    }

    void recordTrip()
    {
        app().stage().listen(TouchEvent::BEGIN, this, [this](const Event& event) {
            const Point position = dynamic_cast<const TouchEvent&>(event).position;
            // The frames gone by since the last command are written first, so that the replayed
            // tap falls on the same frame.
            recordFrames();
            m_script.push_back(fmt::format("tap {} {}\n", position.x, position.y));
        });
        launch();
        openMap();
        m_player.reachMap();

        tap("MAP/bt_bingo");
        recordDeal("/data/dailyBonus/date", "POPUP_BINGO/card_1");
        m_player.reachMap();
        tap("GRID_MAP/bt_next");
        recordDeal("/data/resources/chapter/chap4", "POPUP_UNLOCK_CHAPTER/bt_buy");
        lose(LEVELS_WON + 1);
        awaitAndTap("POPUP_BUY_BOOSTER/bt_close");
        recordDeal("/data/resources/level/chap4_1", "bt_skip_level");
        lose(LEVELS_WON + 2);
        recordDeal("/data/resources/solution/chap4_2", "bt_buy_soluce");
        recordFrames();
        m_lastSave = savedFile();
        stop();
    }

    void recordFrames()
    {
        constexpr int FRAMES_A_COMMAND = 10;
        // Short commands narrow down where a save happens: 25 frames become 10, 10 and 5, and only
        // the one that saves is marked later.
        while (m_framesRecorded < game->frameCount()) {
            const int count = std::min(FRAMES_A_COMMAND, game->frameCount() - m_framesRecorded);
            m_script.push_back(fmt::format("frames {}\n", count));
            m_framesRecorded += count;
        }
    }

    void recordDeal(const std::string& goods, const std::string& button)
    {
        // The price is measured, not assumed. Reading before the tap and again 150 frames later
        // leaves time for the deal to reach the save file.
        const int cashBefore = cashIn(savedFile());
        awaitAndTap(button);
        frames(150);
        const Deal& deal = m_deals.emplace_back(Deal{goods, cashBefore - cashIn(savedFile())});
        ASSERT_NE(deal.price, 0) << goods;
        ASSERT_TRUE(hasGoods(savedFile(), deal)) << goods;
    }

    // Taps one tile on and off until a bomb goes off.
    void lose(int story)
    {
        m_player.enterLevel(story);
        const Cell cell =
            BoardPlayer::solutionOf(*CCtrlMapData::getInstance().getLevelByIdStory(story)).front();
        for (int taps = 0; taps < 200 && BoardPlayer::isRunning(); ++taps) {
            BoardPlayer{game}.play({cell});
        }
        m_player.passUntil([this] { return shows("POPUP_BUY_BOOSTER"); }, "the offer of the solution");
    }

    void findSavingCommands()
    {
        const std::unique_ptr<Process> program = startTrip();
        for (std::size_t index = 0; index < m_script.size(); ++index) {
            const auto before = documents.read(SAVE);
            run(*program, m_script[index]);
            // A command counts as saving if the file's text differs once it has been answered.
            if (documents.read(SAVE) != before) {
                m_savingCommands.push_back(index);
            }
        }
        // Had the replay drifted from the recording, its purchases would differ and the commands
        // found would be of no use.
        ASSERT_EQ(savedFile()["data"]["resources"], m_lastSave["data"]["resources"])
            << "the trip went otherwise";
    }

    bool hasGoods(const Json& save, const Deal& deal) const
    {
        const Json::json_pointer place(deal.goods);
        // Being present is not enough: the date of the daily bonus may stand in the first save
        // already, and then only a changed value shows the deal.
        return save.contains(place) && (!m_firstSave.contains(place) || m_firstSave[place] != save[place]);
    }

    std::filesystem::path saveFolder() const { return (documents.path() / SAVE).parent_path(); }

    std::vector<std::string> commandLine() const
    {
        return {Process::built("plumwick-drive"),
                "--documents",
                documents.path(),
                "--lang",
                "en",
                "--now",
                m_start.toString(),
                "--seed",
                std::to_string(options.seed)};
    }

    std::unique_ptr<Process> startTrip() const
    {
        // Also removes a temporary file left by the last kill, which would otherwise be taken for
        // a sign that this one fell inside a commit.
        std::filesystem::remove_all(saveFolder());
        documents.write(SAVE, toJsonText(m_firstSave));
        return std::make_unique<Process>(commandLine());
    }

    static void run(Process& program, const std::string& command)
    {
        program.write(command);
        program.readLine().value();
    }

    Dice m_dice;
    CampaignPlayer m_player{game};
    LocalTime m_start;
    Json m_firstSave;
    Json m_lastSave;
    std::vector<Deal> m_deals;
    std::vector<std::string> m_script;
    int m_framesRecorded = 0;
    std::vector<std::size_t> m_savingCommands;
};

TEST_F(KillTest, AfterAKillInASaveTheGameLoadsWithNoPurchaseHalfMade)
{
    const int kills = numberFromEnvironment("PLUMWICK_KILLS", 20);
    int insideCommits = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        insideCommits += killInASave() ? 1 : 0;
        // Checked before and after the next start, since loading may itself write the save and
        // must not upset the balance.
        expectNoDealHalfMade();
        expectNextStartToLoad();
        expectNoDealHalfMade();
    }
    fmt::print("{} of {} kills fell inside a commit\n", insideCommits, kills);
    // If no kill hit a commit, the checks above have shown nothing about one.
    EXPECT_GT(insideCommits, 0);
}

} // namespace
} // namespace plumwick
