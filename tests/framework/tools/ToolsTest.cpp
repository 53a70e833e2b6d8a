/*
 * Checks small helpers: random draws, number parsing, time texts, the server clock, removal of
 * children and saved files. The tests stand alone, and those on the clock and on saving rely on
 * the fixture to pass time or restart the application.
 */
#include "../FrameworkTest.h"
#include "framework/mobile/CSave.h"
#include "framework/tools/CDate.h"
#include "framework/tools/CRandomVector.h"
#include "framework/tools/CTimeManager.h"
#include "framework/tools/CTools.h"
#include "framework/tools/Disposable.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Container.h"

#include <limits>
#include <set>

namespace plumwick {
namespace {

using ToolsTest = FrameworkTest;

TEST_F(ToolsTest, RandomIntLeavesOutItsMaximum)
{
    std::set<int> drawn;
    // With three possible values, a hundred draws miss one of them with a negligible chance.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(CTools::randomInt(-1, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(CTools::randomInt(5, 5), 5);
}

TEST_F(ToolsTest, SeededGeneratorsRepeatExactly)
{
    CRandom random;
    EXPECT_DOUBLE_EQ(random.rand(), 58598.0 / 233280);
    // Only the low 32 bits of the seed count, here 1000000: (1000000 * 9301 + 49297) mod 233280 is
    // 175697, so the product itself must not be cut to 32 bits.
    random.setSeed((std::uint64_t{1} << 32) + 1'000'000);
    random.rand();
    EXPECT_EQ(random.seed(), 175697U);

    CRandomVector indices(5, 1);
    // Each of the five indices comes once, then -1 says that none is left; an empty vector says so
    // at once.
    for (const int expected : {1, 2, 3, 4, 0, -1}) {
        EXPECT_EQ(indices.rand(), expected);
    }
    EXPECT_EQ(CRandomVector(0).rand(), -1);
}

TEST_F(ToolsTest, NumbersFromOutsideAreChecked)
{
    for (const char* text : {"", " ", "12x", "nan", "inf", "1e999", "+-1"}) {
        EXPECT_FALSE(finiteNumberIn(text)) << text;
    }
    // Spaces around the number and a leading plus are accepted. The fraction is cut off, not
    // rounded, and a value too large for an int is held at its maximum.
    EXPECT_EQ(cutToInt(" +2.9 "), 2);
    EXPECT_EQ(cutToInt("1e30"), std::numeric_limits<int>::max());
    EXPECT_EQ(decimalText(1768471200000.0), "1768471200000");
    // Halves go up, towards plus infinity, whereas std::round would give -3.
    EXPECT_EQ(CTools::RoundNumber(-2.5), -2);
}

TEST_F(ToolsTest, DurationsLeaveOutLeadingUnits)
{
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(3605), "1h 00 min 05 s");
    // The "normal" style also leaves out the minutes when they are zero.
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(3600, "normal"), "1h 00s");
    // 86461 is one day of 86400 seconds plus 61, so the hours are shown as 00 between the day and
    // the minute.
    EXPECT_EQ(CDate::convertSecondsToDDHHMMSS(86461, "FR"), "1 j 00 h  01 m  01 s ");
    EXPECT_EQ(CDate::convertSecondsToDDHHMMSS(61), "01 min  01 s ");
    EXPECT_EQ(CTimeManager::formatTime(3725), "01:02:05");
    EXPECT_EQ(CTimeManager::formatTime(65), "01:05");
}

TEST_F(ToolsTest, TheServerClockRunsOnAndIgnoresAbsurdTimes)
{
    frames(30);
    CTimeManager::getInstance().setServerTime(1000);
    CTimeManager::getInstance().setServerTime(1e300);
    // 75 frames at 30 a second are 2.5 seconds, and the whole seconds give 1000 + 2. The 30 frames
    // before the time was set do not count, and 1e300 leaves the clock alone.
    frames(75);
    EXPECT_EQ(CTimeManager::getInstance().getTime(), 1002);
}

TEST_F(ToolsTest, RemovingChildrenDisposesOfThoseThatAskForIt)
{
    struct Counted : Container, Disposable {
        void dispose() override { ++disposals; }

        int disposals = 0;
    };
    const auto parent = makeRef<Container>();
    // This reference keeps the child alive after its removal, so that its count can be read.
    const auto counted = makeRef<Counted>();
    parent->addChild(makeRef<Container>());
    parent->addChild(counted);

    CTools::removeChildren(parent.get());
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(counted->disposals, 1);
}

TEST_F(ToolsTest, ASavedFileIsReplacedWholeAndSurvivesARestart)
{
    EXPECT_EQ(CSave::loadFile("deep/down/file"), "");
    turn([] { CSave::saveFile("deep/down/file", "a longer first text"); });
    // Shorter than the first text, so any remainder of the old file would show up.
    turn([] { CSave::saveFile("deep/down/file", "second"); });
    restart();
    EXPECT_EQ(CSave::loadFile("deep/down/file"), "second");
}

} // namespace
} // namespace plumwick
