/*
 * Starts the game on damaged copies of real saves and checks that it neither stops nor drops
 * progress silently. tryMutations() makes two good saves, then repeats one cycle: mutate one of
 * them to a text, start on it, compare the new save with it, and play on with random input. The
 * error log runs through the whole cycle, so a message that one step does not take makes a later
 * step fail.
 */
#include "Monkey.h"
#include "Preloader.h"
#include "SaveMutator.h"
#include "client/config/Settings.h"
#include "client/controller/CCtrlMyData.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"
#include "support/Dice.h"
#include "support/ErrorLog.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

constexpr int INPUTS_AFTER_THE_START = 40;

// Returns a reference, so the save passed in has to outlive the result.
const Json& inventoryOf(const Json& save)
{
    return objectAt(objectAt(save, "data"), "resources");
}

class MutatedSaveTest : public GameTest {
protected:
    // By hand: PLUMWICK_MUTATIONS=5000 PLUMWICK_SEED=7 play-tests --gtest_filter='MutatedSave*'
    void tryMutations(const std::function<std::string(const Json&)>& mutate)
    {
        const std::vector<Json> saves{saveAfterWinning(3), saveAfterWinning(29)};
        // Ends at the first failure, so that the trace shows the one text that caused it.
        for (int left = numberFromEnvironment("PLUMWICK_MUTATIONS", 30); left > 0 && !HasFailure(); --left) {
            const std::string text = mutate(dice.oneOf(saves));
            SCOPED_TRACE(text);
            EXPECT_NO_THROW({
                startOn(text);
                expectNothingLost(text);
                expectPlayable();
            });
        }
    }

    void startOn(const std::string& text)
    {
        // The wipe also removes a copy kept aside by the mutation before, which
        // expectNothingLost() would otherwise take for one of this start. The new file has to be
        // in place before the restart that reads it.
        wipeDocuments();
        documents.write(SAVE, text);
        options.services = dice.oneOf({Options::ServiceSet::DESKTOP, Options::ServiceSet::SANDBOX});
        restart();
        turn(Preloader::start);
        m_player.reachMap();
        // Forces a save, so that savedFile() shows what the game made of the text.
        turn([] { CCtrlMyData::getInstance().saveMyData(); });
    }

    // Either the file is kept aside byte for byte, or all the progress that it still shows is in the new
    // save.
    void expectNothingLost(const std::string& text)
    {
        // Taking the one expected message here also clears it from the log, which expectPlayable()
        // wants to find empty.
        if (const auto copy = documents.read(Settings::current().SAVE_PATH_ERROR)) {
            EXPECT_EQ(*copy, text);
            EXPECT_THAT(m_errors.take(), testing::MatchesRegex("plumwick: The save file is damaged[^\n]*\n"));
            return;
        }
        // A text that cannot be parsed, yet left no copy, makes value() throw, and EXPECT_NO_THROW
        // reports it.
        const Json before = parseJson(text).value();
        const Json after = savedFile();
        ASSERT_TRUE(before["data"].value("resources", Json()).is_object()) << "the inventory is gone";
        for (const char* type : {"level", "chapter", "badgeBase", "badgeHit", "solution", "currency"}) {
            for (const auto& [key, held] : objectAt(inventoryOf(before), type).items()) {
                const Json& kept = objectAt(objectAt(inventoryOf(after), type), key);
                // A quantity of 0 is nothing to lose and is passed over. Otherwise the new save
                // may hold more but not less: for 3 held, 3 or 4 will do and 2 fails. Saves with
                // wallets are left out of the comparison.
                if (intAt(held, "quantity", 1) && !before["data"].contains("wallets")) {
                    EXPECT_GE(intAt(kept, "quantity"), intAt(held, "quantity")) << type << " " << key;
                }
            }
        }
    }

    Dice dice;

private:
    Json saveAfterWinning(int levels)
    {
        wipeDocuments();
        restart();
        // Adds a solution and a started task to the wins, so that mutations can hit those entries
        // too. With 3 levels won in advance, level 4 is then played on the board.
        launchAfterWinning(
            levels, [] { CCtrlMyData::getInstance().addResource(CGameResource::of("solution", "chap1_2")); });
        m_player.winNextLevel();
        turn([] { CCtrlMyData::getInstance().ensureTask("chap2_task").start(); });
        return savedFile();
    }

    void wipeDocuments()
    {
        stop();
        std::filesystem::remove_all(documents.path());
    }

    void expectPlayable()
    {
        for (int input = 0; input < INPUTS_AFTER_THE_START; ++input) {
            m_monkey.act();
        }
        app().setActive(true);
        m_player.reachMap();
        EXPECT_GE(CCtrlMyData::getInstance().hardCurrency(), 0);
        EXPECT_EQ(m_errors.take(), "") << m_monkey.describe();
    }

    // The monkey uses the dice, which therefore have to be declared before it.
    CampaignPlayer m_player{game};
    Monkey m_monkey{game, dice};
    ErrorLog m_errors;
};

TEST_F(MutatedSaveTest, DamagedBytesNeverStopTheGameOrLoseTheSave)
{
    // Works on the serialised text, so the result may no longer be JSON; the other test changes
    // the parsed value and so still writes valid JSON.
    tryMutations([this](const Json& save) { return mutateBytes(toJsonText(save), dice); });
}

TEST_F(MutatedSaveTest, OddValuesNeverStopTheGameOrLoseTheSave)
{
    tryMutations([this](const Json& save) { return toJsonText(mutateStructure(save, dice)); });
}

} // namespace
} // namespace plumwick
