/*
 * Runs the built programs as child processes and checks what their caller sees: output, exit
 * status and files. The driver reads one command a line and answers with one line of JSON, an
 * exchange that ask wraps, and findNode searches the display tree it reports. The commands of the
 * last test go to one process and build on each other, so their order decides the frame numbers
 * expected.
 */
#include "host/sdl/SdlImageCodec.h"
#include "runtime/io/Json.h"
#include "support/Process.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace plumwick {
namespace {

// Searches depth first, the node itself before its children, and gives null if nothing matches.
// The pointer leads into the tree passed in, which must outlive it.
const Json* findNode(const Json& node, const std::string& name)
{
    if (node.value("name", "") == name || node.value("symbol", "") == name) {
        return &node;
    }
    for (std::size_t i = 0; node.contains("children") && i < node["children"].size(); ++i) {
        if (const Json* found = findNode(node["children"][i], name)) {
            return found;
        }
    }
    return nullptr;
}

// Commands and answers are paired only by their order, so a command must get exactly one line. If
// the driver has ended, value throws instead of parsing nothing.
Json ask(Process& driver, const std::string& command)
{
    driver.write(command + "\n");
    return Json::parse(driver.readLine().value());
}

TEST(DriverTest, ABadStartGetsOneLineAndStatusTwo)
{
    const TempDirectory folder;
    folder.write("list.json", "[]");
    folder.write("ftp.json", R"({"trackerHost": "ftp://127.0.0.1"})");
    const std::vector<std::vector<std::string>> cases{
        {"--nonsense"},
        {"--size", "big"},
        {"--os", "dos"},
        {"--param", "debug"},
        {"--now", "noon"},
        {"--data", folder.path()},
        {"--config", folder.path() / "absent.json"},
        {"--config", folder.path() / "list.json"},
        {"--config", folder.path() / "ftp.json"},
    };
    for (const char* program : {"plumwick", "plumwick-drive"}) {
        for (std::vector<std::string> command : cases) {
            // Three words go in front, so the option under test is always command[3]. The loop
            // copies the case because the other program needs it unchanged.
            command.insert(command.begin(), {Process::built(program), "--documents", folder.path()});
            Process process(command, Process::Errors::WITH_OUTPUT);
            // The pattern must match the whole output, so a second line or a missing line end
            // fails as well.
            EXPECT_THAT(process.readAll(), testing::MatchesRegex("plumwick: [^\n]+\n")) << command[3];
            EXPECT_EQ(process.wait(), 2) << command[3];
        }
    }
}

TEST(DriverTest, ARunThatCannotSaveEndsWithStatusOne)
{
    const TempDirectory folder;
    folder.write("data", "a file where the save's folder is needed");
    Process driver({Process::built("plumwick-drive"), "--documents", folder.path()},
                   Process::Errors::WITH_OUTPUT);
    driver.write("frames 90\nquit\n");
    EXPECT_THAT(driver.readAll(), testing::HasSubstr("the run ends without saving"));
    EXPECT_EQ(driver.wait(), 1);
}

TEST(DriverTest, CommandsPlayTheGameAndReportOnIt)
{
    const TempDirectory folder;
    Process driver({Process::built("plumwick-drive"), "--documents", folder.path(), "--size", "540x960",
                    "--lang", "fr"});
    EXPECT_EQ(ask(driver, "frames 90"), (Json{{"ok", true}, {"frame", 90}, {"errors", 0}}));
    for (const char* wrong :
         {"", "dance", "frames -1", "tap 1", "tap 1 2 3", "key x", "network cable", "shot /"}) {
        const Json answer = ask(driver, wrong);
        EXPECT_TRUE(answer["ok"] == false && answer.contains("error")) << wrong;
    }

    const Json menu = ask(driver, "tree")["tree"];
    EXPECT_EQ(findNode(*findNode(menu, "bt_play"), "txt")->at("text"), "Jouer");
    const Json box = findNode(*findNode(menu, "LAYER_MENU"), "bt_settings")->at("box");
    ask(driver, "sent");
    // The tap lands 20 pixels inside the top left corner of the button's box.
    ask(driver,
        "tap " + std::to_string(box[0].get<int>() + 20) + " " + std::to_string(box[1].get<int>() + 20));
    EXPECT_EQ(findNode(ask(driver, "tree")["tree"], "POPUP_SETTINGS")->at("frame"), 23);
    EXPECT_EQ(ask(driver, "sent")["sent"][0]["kind"], "sound");

    // Neither the tap nor floor moves the game on, so the count is still 90.
    EXPECT_EQ(ask(driver, "floor 2")["frame"], 90);
    for (const char* timed : {"draw 3", "floor 3", "paint 3"}) {
        const Json answer = ask(driver, timed);
        for (const char* list : {"ms", "cpu"}) {
            ASSERT_EQ(answer[list].size(), 3U) << timed << ' ' << list;
            EXPECT_TRUE(std::ranges::all_of(answer[list], [](const Json& time) { return time >= 0.0; }))
                << timed << ' ' << list;
        }
    }
    // Of the timed commands draw and paint advance the game and floor does not: 90 + 3 + 3 + 1 =
    // 97.
    EXPECT_EQ(ask(driver, "paint 1")["frame"], 97);
    // The blank in the name checks that the path runs to the end of the line.
    ask(driver, "shot " + (folder.path() / "a shot.png").string());
    EXPECT_EQ(SdlImageCodec().decode(folder.read("a shot.png").value()).rect(), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(ask(driver, "quit")["ok"], true);
    EXPECT_EQ(driver.wait(), 0);
}

} // namespace
} // namespace plumwick
