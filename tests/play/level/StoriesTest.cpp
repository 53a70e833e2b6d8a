/*
 * Checks which stories the game posts for a logged-in player and that none is posted twice in a
 * run. The sandbox services record outgoing calls, and posted() turns the graph calls among them
 * into short texts such as "use BOMB". The fixture's options are set in its constructor, before
 * the game is launched, and a story can be expected only after reachTitleLoggedIn has logged in
 * and asked for the right to publish.
 */
#include "LevelPlayTest.h"
#include "client/controller/COpenGraphManager.h"
#include "client/data/CLevelDescClient.h"
#include "client/display/level/CTileView.h"
#include "client/services/CFacebookManager.h"
#include "runtime/io/Json.h"
#include "runtime/io/Xml.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A player who is logged in and lets the game publish.
class StoriesTest : public LevelPlayTest {
protected:
    StoriesTest()
    {
        options.services = Options::ServiceSet::SANDBOX;
        options.configuration["storyHost"] = "http://stories.example";
        options.configuration["sandbox.permissions"] = "succeed";
        // With no advertisement to show, no sheet holds up the start of a level.
        options.configuration["sandbox.advertisements"] = "absent";
    }

    void reachTitleLoggedIn(int story)
    {
        launchBefore(story);
        tap("MENU/bt_fb");
        awaitAndTap("sheet/sheet_accept");
        awaitAndTap("POPUP_CONNECTION/bt_valid");
        awaitAndTap("POPUP_PURCHASE/bt_valid");
        // Logging in does not yet ask for the right to publish. This request comes after it, and
        // the configuration above lets it succeed.
        turn([] { CFacebookManager::getInstance().requestNewPublishPermissions(); });
        frames(3);
    }

    // The stories posted since the last call, such as "play CHAP1_9".
    std::vector<std::string> posted()
    {
        const std::string prefix = "me/plumwick:";
        std::vector<std::string> stories;
        for (const Outbox::Entry& call : sent("service")) {
            const Json details = parseJson(call.details).value();
            if (call.name == "social.graph" && details.value("path", "").starts_with(prefix)) {
                const std::string url = details["parameters"].front()["og"]["url"];
                // The verb is what follows the prefix and the object what follows the last '=' of
                // the address: "me/plumwick:play" with an address ending in "=CHAP1_9" gives "play
                // CHAP1_9".
                stories.push_back(details.value("path", "").substr(prefix.size()) + " " +
                                  url.substr(url.rfind('=') + 1));
            }
        }
        return stories;
    }

    void useHintAndWin()
    {
        tap("booster_on");
        board.playSolution(level());
    }
};

TEST_F(StoriesTest, ALevelTheHintAndTheCannonAreEachToldOnceInARun)
{
    reachTitleLoggedIn(CANNON_LEVEL);
    // The second round repeats the first after a relaunch. It must post the same stories again, so
    // what has been told is remembered for one run and not in the save.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        openMap();
        enterLevel();
        EXPECT_THAT(posted(), ElementsAre("play CHAP1_9"));
        useHintAndWin();
        EXPECT_THAT(posted(), ElementsAre("use BOOST_HINT", "use SPECIALITEM_CANON"));

        awaitAndTap("POPUP_INTRO_EXTRO/bt_replay");
        awaitBoard();
        useHintAndWin();
        // Starting the level, the hint and the cannon have been told in this run, so the replay
        // posts nothing.
        EXPECT_THAT(posted(), IsEmpty());
        relaunch();
    }
}

// The game's own table has no row for these two, so they are asked for in vain.
TEST_F(StoriesTest, AnExplosionAndAThawAreToldOnceWhereTheTableListsThem)
{
    const XmlDocument table(R"(<data><openGraphs>
        <openGraph type="special_item" id="specialitem_bomb" urlOG="BOMB"/>
        <openGraph type="special_item" id="specialitem_frozen" urlOG="ICE"/>
    </openGraphs></data>)");
    reachTitleLoggedIn(ICE_LEVEL);
    // The table is loaded after the launch, on top of whatever the game has read by itself.
    turn([&] { COpenGraphManager::getInstance().parseOpenGraph(table.root()); });

    // Each gameplay comes twice, but its story may be posted only the first time.
    for (const char* gameplay : {"Bomb", "Freeze", "Bomb", "Freeze"}) {
        turn([&] {
            const auto tile = makeRef<CTileView>();
            // The tile belongs to no board. Its counter starts at 1, so a single decrease takes it
            // to zero, where a bomb goes off and ice thaws.
            tile->init({.type = "1", .gameplay = gameplay, .countInit = 1}, level().setTiles);
            tile->decreaseCounter();
        });
    }
    EXPECT_THAT(posted(), ElementsAre("use BOMB", "use ICE"));
}

} // namespace
} // namespace plumwick
