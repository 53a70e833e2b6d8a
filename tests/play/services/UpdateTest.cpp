/*
 * Checks when the game offers an update: a local test server answers the request for the
 * configuration, a CCtrlUpdate reads the answer, and the popup opens or stays away. The
 * constructor points the game at that server before a test launches it, so the title menu's own
 * request lands there too. The first two tests make a fresh controller for each answer, while the
 * last three use the check of the title menu and the shared instance to see how often it asks,
 * what it tracks and when the popup appears.
 */
#include "client/config/Settings.h"
#include "client/controller/CCtrlUpdate.h"
#include "client/display/popup/CPopupView.h"
#include "runtime/display/DisplayObject.h"
#include "support/ServicesTest.h"
#include "support/TestServer.h"

namespace plumwick {
namespace {

constexpr const char* CONFIG_PATH = "/media/mobile/configMobile.xml";
constexpr const char* POPUP = "POPUP_UPDATE";

class UpdateTest : public ServicesTest {
protected:
    UpdateTest()
    {
        options.configuration["contentHost"] = server.host();
        options.configuration["androidStoreLink"] = "https://store.example/details?id=plumwick";
    }

    static std::string configuration(const std::string& attributes)
    {
        return "<data><update " + attributes + "/></data>";
    }

    // Whether a check of its own, in a game of version 1.2.3, opens the popup.
    bool offersUpdate(const TestServer::Reply& reply)
    {
        server.serve(CONFIG_PATH, reply);
        Settings::current().NUMBER_VERSION = "1.2.3";
        // The shared controller asks once a run, so a fresh one is needed for the reply just
        // served to be fetched.
        const auto check = makeOwned<CCtrlUpdate>();
        act([&] { check->checkUpdate(); });
        const bool offered = shows(POPUP);
        // An open popup must go before returning, or the next call would find it and report an
        // offer that its own reply did not make.
        if (offered) {
            awaitAndTap("POPUP_UPDATE/bt_close");
        }
        return offered;
    }

    TestServer server;
};

TEST_F(UpdateTest, OnlyANewerVersionForThisSystemIsOffered)
{
    launch();
    // Parts are compared as numbers, not as text: 1.10.0 beats 1.2.3 because 10 is above 2.
    // Missing parts and a trailing word do not stop a newer version from counting.
    for (const std::string version : {"1.2.4", "1.3.0", "2.0.0", "1.10.0", "1.3", "2", "1.2.4beta"}) {
        EXPECT_TRUE(offersUpdate({configuration("versionNumber='" + version + "'")})) << version;
    }
    // A fourth part makes nothing newer, and a shorter number equal so far is not newer either.
    for (const std::string version :
         {"1.2.3", "1.1.9", "0.9.9", "1.2", "1.2.3.9", "", "v2", "1..9", "-2.0.0"}) {
        EXPECT_FALSE(offersUpdate({configuration("versionNumber='" + version + "'")})) << version;
    }
    // The attribute of the system in use outranks versionNumber: Android reads 1.0.0 and offers
    // nothing, although 3.0.0 stands beside it.
    const std::string iosOnly =
        configuration("versionAndroid='1.0.0' versionIOS='2.0.0' versionNumber='3.0.0'");
    EXPECT_FALSE(offersUpdate({iosOnly}));

    options.os = Options::Os::IOS;
    // The title menu checks during the relaunch. Still served the last reply, it could open the
    // popup for 2.0.0 before the test asks.
    server.serve(CONFIG_PATH, {});
    relaunch();
    EXPECT_TRUE(offersUpdate({iosOnly}));
    EXPECT_FALSE(offersUpdate({configuration("versionAndroid='2.0.0'")}));
}

TEST_F(UpdateTest, ABadConfigurationOffersNothing)
{
    launch();
    const Json save = savedFile();
    const std::string newer = configuration("versionNumber='9.0.0'");
    EXPECT_FALSE(offersUpdate({newer, 500}));
    // Without its last three characters the text ends in the middle of the closing tag, after the
    // update element is complete.
    EXPECT_FALSE(offersUpdate({newer.substr(0, newer.size() - 3)}));
    // Blanks after the root element are legal XML, so only the nine mebibytes set this answer
    // apart from one that is accepted.
    EXPECT_FALSE(offersUpdate({newer + std::string(std::size_t{9} << 20U, ' ')}));
    EXPECT_FALSE(offersUpdate({configuration("versionNumber='9" + std::string(1'000'000, '.') + "'")}));
    EXPECT_FALSE(offersUpdate({"<data/>"}));
    // The length is given because the zero bytes would otherwise end the string after four
    // characters.
    EXPECT_FALSE(offersUpdate({std::string("\x89PNG\0\0\xff", 7)}));
    EXPECT_EQ(savedFile(), save);
}

TEST_F(UpdateTest, TheTitleMenuAsksOnceARunAndTheAnswerIsTracked)
{
    server.serve(CONFIG_PATH, {configuration("versionNumber='99.0.0'")});
    launch();
    awaitAndTap("POPUP_UPDATE/bt_valid");
    EXPECT_FALSE(shows(POPUP));
    EXPECT_THAT(sentNames("url"), ElementsAre(options.configured("androidStoreLink")));
    act([] { CCtrlUpdate::getInstance().checkUpdate(); });
    // The one request is the title menu's; the second check sent none.
    EXPECT_EQ(server.received().size(), 1U);

    restart();
    game->setNetwork(NetworkType::NONE);
    launch();
    EXPECT_FALSE(shows(POPUP));
    game->setNetwork(NetworkType::WIFI);
    // A launch without a network does not use up the run's one request, so this check still
    // reaches the server.
    act([] { CCtrlUpdate::getInstance().checkUpdate(); });
    awaitAndTap("POPUP_UPDATE/bt_close");
    EXPECT_FALSE(shows(POPUP));
    EXPECT_THAT(tracked("UDPATE_GAME"), ElementsAre("POPUP/ACCEPTED", "POPUP/REFUSED"));
}

TEST_F(UpdateTest, TheRefusalIsTrackedBeforeThePopupCloses)
{
    server.serve(CONFIG_PATH, {configuration("versionNumber='99.0.0'")});
    launch();
    await(POPUP);
    forget();
    Texts trackedWhenClosing;
    // The listener copies the tracked names at the moment of closing. A refusal tracked any later
    // would leave the copy empty.
    find(POPUP)->listen(CPopupView::END_POPUP, this, [&] { trackedWhenClosing = tracked("UDPATE_GAME"); });
    tap("POPUP_UPDATE/bt_close");
    EXPECT_THAT(trackedWhenClosing, ElementsAre("POPUP/REFUSED"));
    EXPECT_FALSE(shows(POPUP));
}

TEST_F(UpdateTest, ASlowServerHoldsUpNoFrameAndThePopupOpensOverTheMap)
{
    server.serve(CONFIG_PATH,
                 {.body = configuration("versionNumber='99.0.0'"), .delay = std::chrono::seconds(2)});
    game->setWaitsForRequests(false);
    launch();
    openMapWithoutTutorials();
    EXPECT_FALSE(shows(POPUP));

    // Only now does the game wait for the delayed reply, which arrives with the map already open.
    game->setWaitsForRequests(true);
    EXPECT_TRUE(waitFor(POPUP, 3));
}

} // namespace
} // namespace plumwick
