/*
 * Checks what a log call writes to the recording console and to a fake host page, how nested
 * objects are traced, and how a compiler's function signature is cut down to a short caller tag.
 */
#include "../FakePage.h"
#include "../FrameworkTest.h"
#include "framework/debug/CallerTag.h"

namespace plumwick {
namespace {

using LoggerTest = FrameworkTest;

struct Reporter {
    // Returns the line number of its own log call, which the expected tag needs. The return must
    // stay directly below that call, with nothing in between, or the number is off by one.
    static unsigned warn()
    {
        CDebug::log("careful", CDebug::TRACE_WARNING);
        return __LINE__ - 1;
    }
};

TEST_F(LoggerTest, TagsOnlyWarningsAndErrorsForTheConsoleAndEverythingForThePage)
{
    FakePage page;
    CDebug::logMode = CDebug::LOG_DETAIL;
    CDebug::LOG_TIME = true;
    const std::string warning = "[Reporter/warn():" + std::to_string(Reporter::warn()) + "] Warning: careful";
    CDebug::log("fact", CDebug::TRACE_INFO);

    // The console gets the time, and the tag just for the warning; the page gets no time, but a
    // tag for the plain fact as well.
    EXPECT_THAT(takeLog(), ElementsAre("2026-01-15 10:00:00  " + warning, "2026-01-15 10:00:00  fact"));
    EXPECT_THAT(page.calls, ElementsAre("console.warning[\"" + warning + "\"]",
                                        ::testing::MatchesRegex(R"(console.info\["\[.*\] fact"\])")));

    CDebug::logMode = CDebug::LOG_OFF;
    CDebug::log("lost", CDebug::TRACE_ERROR);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(LoggerTest, TracesInnerPropertiesIndentedAndAtTheEchoLevel)
{
    CDebug::traceObject(Json{{"a", {{"b", 1}}}, {"c", "text"}}, 0, CDebug::TRACE_WS);
    EXPECT_THAT(takeLog(), ElementsAre("[a] -> [object]", "\t[b] -> 1", "[c] -> text"));
    // The inner property b is traced at the echo level even though the call asked for TRACE_WS.
    EXPECT_THAT(console().levels, ElementsAre(CDebug::TRACE_WS, CDebug::TRACE_ECHO, CDebug::TRACE_WS));
}

TEST(CallerTagTest, NamesClassFunctionAndLine)
{
    EXPECT_EQ(callerTag("void plumwick::CLaunch::initialize()", 123), "[CLaunch/initialize():123]");
    // A line of 0 is left out, and a lambda is named after the function around it.
    EXPECT_EQ(callerTag("plumwick::CLaunch::show(int)::<lambda()>", 0), "[CLaunch/show()]");
    EXPECT_EQ(callerTag("std::function<void(int)> plumwick::Box<T>::take() [with T = int]", 4),
              "[Box/take():4]");
    EXPECT_EQ(callerTag("const char *plumwick::(anonymous namespace)::helper(int)", 4), "[helper():4]");
    EXPECT_EQ(callerTag("", 4), "[no debug]");
}

} // namespace
} // namespace plumwick
