/*
 * Plays the game with long runs of random input and fails when one leaves an error, a negative
 * balance, lost progress or a screen with no way back to the map. The test body counts inputs in
 * rounds: beginLife() sets up a player from empty documents, and playRound() feeds the inputs and
 * then checks either a restart or the way to the map. Options, dice and error log are shared by
 * these steps, and each round goes on from where the last one left the game.
 */
#include "Monkey.h"

#include "Preloader.h"
#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/level/CLevelView.h"
#include "framework/display/CLayerManager.h"
#include "support/BoardPlayer.h"
#include "support/Dice.h"
#include "support/ErrorLog.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace plumwick {
namespace {

// A player's life is a number of rounds. Each round is random input, and then a check.
constexpr int INPUTS_A_ROUND = 250;
// Has to be a multiple of INPUTS_A_ROUND, because a new life can begin only between rounds: 10,000
// / 250 gives 40 rounds a life.
constexpr int INPUTS_A_LIFE = 10'000;

using Start = std::tuple<int, Options::ServiceSet>;

class MonkeyTest : public GameTest, public testing::WithParamInterface<Start> {
protected:
    MonkeyTest()
    {
        options.services = std::get<Options::ServiceSet>(GetParam());
        m_content.serve("/media/mobile/configMobile.xml",
                        {R"(<config><update versionNumber="99.0.0"/></config>)"});
    }

    static int levelsWon() { return std::get<int>(GetParam()); }
    static CCtrlMyData& data() { return CCtrlMyData::getInstance(); }

    void beginLife()
    {
        // Stopped before the wipe, so that no running game writes into the directory while it is
        // removed. The configuration is cleared before the relaunch, which sets contentHost again.
        stop();
        std::filesystem::remove_all(documents.path());
        options.configuration.clear();
        relaunchOnAnotherDevice();
        if (levelsWon() > 0) {
            // The relaunch has already run Preloader::start, so launchAfterWinning() is given a
            // restarted game on which that has not happened yet.
            restart();
            const int cash = dice.oneOf({0, 20, 500});
            launchAfterWinning(levelsWon(), [cash] { setCash(cash); });
        }
    }

    void playRound()
    {
        for (int input = 0; input < INPUTS_A_ROUND; ++input) {
            monkey.act();
            // Checked after every input, so that a failure is found before later inputs bury its
            // cause. An ASSERT leaves just playRound(); the test body learns of it from
            // HasFailure().
            ASSERT_GE(data().hardCurrency(), 0);
            ASSERT_EQ(errors.take(), "");
        }
        app().outbox().take();
        if (dice.chance(5)) {
            game->draw();
        }
        if (dice.chance(20)) {
            expectProgressKeptByARestart();
        } else {
            expectNoSoftLock();
        }
    }

    void expectNoSoftLock()
    {
        // The monkey may have left the game in the background, where nothing moves and the waits
        // below would run out.
        app().setActive(true);
        // A game without a board is not stuck either. isRunning() comes first, so that view() is
        // asked only while a board runs.
        const auto boardIsNotStuck = [] { return !BoardPlayer::isRunning() || !BoardPlayer::view().locked; };
        player.passUntil(boardIsNotStuck, "a board that takes taps");
        player.reachMap();
        for (const auto layer : {Constants::LAYER_GAME, Constants::LAYER_MENU, Constants::LAYER_LOADING}) {
            EXPECT_EQ(CLayerManager::getInstance().getLayer(layer)->childCount(), 0) << layer;
        }
        if (dice.chance(30)) {
            // Lets the next round begin on a board, at a level below the one reached but not below
            // 1: story 45 and a draw of 10 give level 35, story 4 and a draw of 7 give level 1.
            player.enterLevel(std::max(1, data().getMyidStory() - dice.between(1, 10)));
        }
    }

    Dice dice{levelsWon() * 2 + static_cast<int>(std::get<Options::ServiceSet>(GetParam()))};
    Monkey monkey{game, dice};
    CampaignPlayer player{game};
    ErrorLog errors;

private:
    static void setCash(int cash)
    {
        const auto amount = [](int quantity) {
            return CGameResource::of("currency", "hardcurrency", quantity);
        };
        // Spends the whole balance first, so the result does not depend on what the wins brought
        // in: from 35, a cash of 20 ends at 20 and not at 55.
        data().spend({amount(data().hardCurrency())});
        data().addResource(amount(cash));
    }

    void expectProgressKeptByARestart()
    {
        // Goes through data() at each call, so that the second call reads what the restarted game
        // has loaded.
        const auto progress = [] { return std::pair(data().getMyidStory(), data().hardCurrency()); };
        const auto before = progress();
        relaunchOnAnotherDevice();
        ASSERT_TRUE(waitFor("MENU"));
        EXPECT_EQ(progress().first, before.first);
        // A log-in that completes at the start may bring its reward.
        EXPECT_GE(progress().second, before.second);
    }

    // Leaves the documents alone, so the same save has to work under another system, language and
    // screen size.
    void relaunchOnAnotherDevice()
    {
        options.os = dice.oneOf({Options::Os::ANDROID, Options::Os::IOS});
        options.language = dice.oneOf({"de", "en", "es", "fr", "it", "ja"});
        options.screenSize = dice.oneOf({PixelSize{675, 900}, PixelSize{540, 960}, PixelSize{768, 1024}});
        options.seed = dice.below(1'000'000);
        options.configuration["contentHost"] = dice.chance(20) ? m_content.host() : "";
        restart();
        turn(Preloader::start);
    }

    TestServer m_content;
};

// By hand: PLUMWICK_MONKEY_INPUTS=100000 PLUMWICK_SEED=7 play-tests --gtest_filter='*Monkey*'
TEST_P(MonkeyTest, NoInputBreaksTheGameOrShutsThePlayerIn)
{
    const int inputs = numberFromEnvironment("PLUMWICK_MONKEY_INPUTS", 2000);
    // Rounds are not cut short: 300 inputs asked for means two rounds, 500 inputs. The default of
    // 2000 makes eight rounds in a single life.
    for (int given = 0; given < inputs; given += INPUTS_A_ROUND) {
        try {
            if (given % INPUTS_A_LIFE == 0) {
                beginLife();
            }
            playRound();
        } catch (const std::exception& error) {
            // An exception becomes a test failure, so that it too gets the screenshot and the list
            // of inputs below.
            ADD_FAILURE() << error.what();
        }
        if (HasFailure()) {
            shot("monkey");
            FAIL() << "in the round from input " << given << ", after:\n" << monkey.describe();
        }
    }
    EXPECT_TRUE(monkey.screensSeen().contains("GAME"));
    EXPECT_EQ(errors.take(), "");
    fmt::print("{} inputs reached {}\n", inputs, fmt::join(monkey.screensSeen(), " "));
}

std::string nameOf(const testing::TestParamInfo<Start>& start)
{
    const auto [levelsWon, services] = start.param;
    return fmt::format("After{}Levels{}", levelsWon,
                       services == Options::ServiceSet::SANDBOX ? "Sandbox" : "Desktop");
}

// Five campaign positions times two service sets make ten runs. With 0 wins beginLife() skips the
// prepared campaign; with 89 only the last of the ninety levels is left.
INSTANTIATE_TEST_SUITE_P(Campaign, MonkeyTest,
                         testing::Combine(testing::Values(0, 14, 44, 70, 89),
                                          testing::Values(Options::ServiceSet::DESKTOP,
                                                          Options::ServiceSet::SANDBOX)),
                         nameOf);

} // namespace
} // namespace plumwick
