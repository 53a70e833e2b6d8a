/*
 * Drives the debug console as a player would, with key presses, typed text and taps, and reads the
 * result from the recorded log or from the text fields on the stage. The fixture opens the console
 * before each test. Commands go through enter(), which returns just the lines that one command
 * produced, while shownLines() reads what is visible after a frame.
 */
#include "../FrameworkTest.h"
#include "framework/display/CLayerManager.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

class DebugConsoleTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        // Has to come first: it registers the alias through which console() finds the recording
        // console.
        FrameworkTest::SetUp();
        CLayerManager::getInstance().setStage(&app().stage());
        // Twice, as the game does: one key press must still toggle once.
        console().init(&app().stage(), "LAYER_CONSOLE");
        console().init(&app().stage(), "LAYER_CONSOLE");
        // Leaves the console open for the test body; if two toggles ran, it would be closed again.
        press(KeyEvent::INSERT);
    }

    static void press(int code, int times = 1)
    {
        for (int count = 0; count < times; ++count) {
            app().input().key(KeyEvent(code));
        }
    }

    static Texts enter(const std::string& line)
    {
        // Drops earlier lines, so that the result starts with the echoed "> " line of this
        // command.
        takeLog();
        app().input().text(line);
        press(KeyEvent::ENTER);
        return takeLog();
    }

    Texts shownLines()
    {
        // Lets a frame pass before the field is read; empty lines are dropped so that they don't
        // disturb front() and back().
        frames();
        Texts lines = splitAt(textOf("console/log"), '\n');
        std::erase(lines, "");
        return lines;
    }
};

TEST_F(DebugConsoleTest, TogglesByKeyAndCrossUnlessItIsDisabled)
{
    EXPECT_TRUE(shows("console/log"));
    tap("console/close");
    EXPECT_FALSE(shows("console/log"));
    // Opens and closes again, so the console is closed when ENABLE is cleared and the next press
    // would have to open it.
    press(KeyEvent::INSERT, 2);
    EXPECT_FALSE(console().isOpen());

    console().registerCommand("go",
                              {this, [this](DebugConsole&, const Texts&) { calls.emplace_back("go"); }});
    DebugConsole::ENABLE = false;
    press(KeyEvent::INSERT);
    console().launchDirectCmd("go");
    EXPECT_FALSE(console().isOpen());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DebugConsoleTest, RunsCommandsWhateverTheirCase)
{
    EXPECT_THAT(enter("SHOWWS 1"), ElementsAre("> SHOWWS 1", "echo trace available"));
    EXPECT_THAT(enter("showError yes"), ElementsAre("> showError yes", "error trace disable"));
    // The second space is enough to make the parameter count wrong, so parameters must be parted
    // by a single space.
    EXPECT_THAT(enter("showWS  1"), ElementsAre("> showWS  1", "not the good number of parameters"));
    EXPECT_THAT(enter("unknown"), ElementsAre("> unknown"));
    EXPECT_EQ(enter("list").back(),
              "list | savelog | showecho | showerror | showinfo | showwarning | showws | ");
    // The 8 lines are the echoed command and one for each of the 7 commands listed above.
    EXPECT_EQ(enter("list -l").size(), 8U);

    CDebug::log("traffic", CDebug::TRACE_WS);
    CDebug::log("hidden", CDebug::TRACE_ERROR);
    EXPECT_EQ(shownLines().back(), "traffic");
}

TEST_F(DebugConsoleTest, RecallsAndCompletesLines)
{
    enter("first");
    enter("second");
    // Three steps back over two entries stop at the oldest, and two steps forward stop at the
    // newest.
    press(KeyEvent::UP, 3);
    EXPECT_EQ(textOf("console/input"), "first");
    press(KeyEvent::DOWN_ARROW, 2);
    EXPECT_EQ(textOf("console/input"), "second");
    // Sends the recalled line, so that the next text starts in an empty field.
    press(KeyEvent::ENTER);

    app().input().text("showe");
    for (const char* expected : {"showecho", "showerror", "showecho"}) {
        press(KeyEvent::TAB);
        EXPECT_EQ(textOf("console/input"), expected);
    }
    app().input().text(" 1");
    // Once a parameter follows, the key must not alter the line: sending it still runs "showecho
    // 1".
    press(KeyEvent::TAB);
    EXPECT_EQ(enter("").back(), "echo trace available");

    // Completion minds the case, though running a command does not.
    app().input().text("Show");
    press(KeyEvent::TAB);
    EXPECT_EQ(textOf("console/input"), "Show");
}

TEST_F(DebugConsoleTest, ScrollsBackAndReturnsWithANewLine)
{
    for (int entry = 0; entry < 25; ++entry) {
        CDebug::log(std::to_string(entry));
    }
    EXPECT_EQ(shownLines().front(), "6");

    // The tap makes the arrow keys scroll the log instead of recalling lines; the tap on the input
    // further down gives typing back to it.
    tap("console/log");
    press(KeyEvent::UP, 9);
    EXPECT_EQ(shownLines().front(), "0");
    EXPECT_EQ(shownLines().back(), "18");
    press(KeyEvent::DOWN_ARROW);
    EXPECT_EQ(shownLines().front(), "1");

    // A new line ends the scrolling and brings the view back to the bottom.
    CDebug::log("new");
    EXPECT_EQ(shownLines().back(), "new");
    tap("console/input");
    EXPECT_THAT(enter("again"), ElementsAre("> again"));
}

TEST_F(DebugConsoleTest, ShowsMarkupAsPlainTextAndKeepsTheNewestLineInView)
{
    // A million characters come before the line under test, which must still be the last one shown
    // and fit its field.
    for (int entry = 0; entry < 10; ++entry) {
        CDebug::log(std::string(100'000, 'x'));
    }
    const std::string markup = "</font><font size='400'>a &amp; <b>b";
    CDebug::log(markup);

    EXPECT_EQ(shownLines().back(), markup);
    EXPECT_TRUE(console().text("log").fits());
}

TEST_F(DebugConsoleTest, SavesHiddenLinesTooAndSaysWhere)
{
    CDebug::log("traffic", CDebug::TRACE_WS);
    EXPECT_THAT(enter("saveLog").back(), HasSubstr((documents.path() / "log.txt").string()));
    // The file holds the command's own echo but not the answer with the path. Each line has its
    // level in front.
    EXPECT_EQ(documents.read("log.txt"), "ws: traffic\nlog: > saveLog\n");
}

TEST_F(DebugConsoleTest, StaysOnTheScreenWhenTheLayersAreScaled)
{
    CLayerManager::getInstance().resize({0, -200}, 1.6);
    // Closes and reopens the console under the new scale; the bounds below are in stage
    // coordinates, so they must not move with the layers.
    press(KeyEvent::INSERT, 2);

    const Rect cross = find("console/close")->stageBounds();
    EXPECT_NEAR(cross.right(), 675, 2);
    EXPECT_NEAR(cross.y, 0, 2);
    EXPECT_NEAR(find("console/input")->stageBounds().bottom(), 450, 0.01);
}

} // namespace
} // namespace plumwick
