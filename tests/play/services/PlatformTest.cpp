/*
 * Checks what the game asks of the platform and how it takes the answers: advertisements, scores,
 * achievements, sharing, the rating prompt and reminders, in the sandbox and on a desktop.
 * script() and the configuration decide how a service behaves, the recorded calls show what was
 * asked, and sheets stand in for the platform's own dialogs. Changed options are followed by a
 * relaunch or restart before anything is expected of them. Where forget() stands matters: before a
 * relaunch it keeps the calls of the new start, after it they are dropped.
 */
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CRewardManager.h"
#include "client/event/EventClient.h"
#include "client/services/CAdMob.h"
#include "client/services/CSocialShare.h"
#include "framework/text/Translate.h"
#include "support/BoardPlayer.h"
#include "support/ServicesTest.h"

namespace plumwick {
namespace {

using ::testing::StartsWith;

constexpr std::string_view AD_FAILED = EventClient::INTERSTITIAL_AD_FAILED;
constexpr std::string_view AD_HIDDEN = EventClient::INTERSTITIAL_HIDE;

class PlatformTest : public ServicesTest {
protected:
    void win(int story)
    {
        // Grants the level as a reward instead of playing it, which is enough for the services to
        // be told of a win.
        act([story] {
            const std::string id = CCtrlMapData::getInstance().getIdLevel(story);
            CRewardManager::getInstance().addRewards({CGameResource::of("level", id, 1)});
        });
    }

    void useDesktop()
    {
        options.services = Options::ServiceSet::DESKTOP;
        // The set of services is chosen in the options, so the game is started over to take it up.
        restart();
    }

    void expectSheetAfter(const std::string& button)
    {
        SCOPED_TRACE(button);
        awaitAndTap(button);
        await("sheet", 1);
        // A sheet without a cancel button is a mere notice. One tap on accept has to close it,
        // with no second sheet behind it.
        EXPECT_FALSE(shows("sheet_cancel"));
        tap("sheet/sheet_accept");
        EXPECT_FALSE(shows("sheet"));
    }

    void askForAdvert()
    {
        act([] { CAdMob::getInstance().showInterstitialAd(); });
    }
};

TEST_F(PlatformTest, EveryInterstitialRequestEndsInExactlyOneEvent)
{
    // The last case has no behaviour of its own: its empty name makes the loop cut the network
    // instead.
    const std::pair<const char*, std::string_view> cases[] = {{"succeed", AD_HIDDEN},
                                                              {"cancel", AD_FAILED},
                                                              {"fail", AD_FAILED},
                                                              {"absent", AD_FAILED},
                                                              {"", AD_FAILED}};
    for (const auto& [behaviour, event] : cases) {
        SCOPED_TRACE(behaviour);
        options.configuration["sandbox.advertisements"] = behaviour;
        relaunch();
        forget();
        // Listening begins after the relaunch, so that only events of the request below are heard.
        overhear({AD_FAILED, AD_HIDDEN});
        if (*behaviour == '\0') {
            game->setNetwork(NetworkType::NONE);
        }
        askForAdvert();
        // Far longer than an answer needs, so a second event would be heard too and fail the exact
        // match.
        frames(60);
        EXPECT_THAT(heard, ElementsAre(event));
    }
}

TEST_F(PlatformTest, ARequestDuringAnAdvertFailsWithoutEndingIt)
{
    options.configuration["attributionInterstitial"] = "advert";
    relaunch();
    forget();
    overhear({AD_FAILED, AD_HIDDEN});
    askForAdvert();
    // The first advertisement is still open. This request must fail at once, and the first must
    // still end with its own AD_HIDDEN.
    askForAdvert();
    EXPECT_THAT(heard, ElementsAre(AD_FAILED));
    awaitAndTap("sheet/sheet_other");
    frames(3);
    EXPECT_THAT(heard, ElementsAre(AD_FAILED, AD_HIDDEN));
    // The second CALL_AD has no SHOW after it. CLICK and CLOSE both come from the tap on
    // sheet_other, which follows the advertisement and closes it.
    EXPECT_THAT(tracked("INTERSTITIAL"),
                ElementsAre("ADVERTISING/CALL_AD", "ADVERTISING/SHOW", "ADVERTISING/CALL_AD",
                            "ADVERTISING/CLICK", "ADVERTISING/CLOSE"));
    EXPECT_THAT(valuesOf("attribution.event", "token"), ElementsAre("advert"));
}

TEST_F(PlatformTest, ALevelWaitsForItsAdvertAndStartsWithoutOneOnADesktop)
{
    const auto startLevel = [this] {
        openMapWithoutTutorials();
        // Nine starts are already counted, so the one below is the tenth, from which on an
        // advertisement comes first.
        turn([] { player().nbStart = 9; });
        tap("marker_13");
        awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    };
    launchAfterWinning(12);
    startLevel();
    await("SHEET_ADVERT");
    // Unanswered for 200 frames, the advertisement still holds the loading screen.
    frames(200);
    EXPECT_TRUE(shows("LOADING_LEVEL"));
    tap("sheet/sheet_accept");
    BoardPlayer(game).waitUntilOpen();

    useDesktop();
    launch();
    // The same tenth start on a desktop has to reach the board with no sheet in the way.
    startLevel();
    BoardPlayer(game).waitUntilOpen();
    EXPECT_FALSE(shows("sheet"));
}

TEST_F(PlatformTest, AFirstWinIsReportedToEveryServiceAndASecondToNone)
{
    options.configuration = {{"attributionLevel1", "level1"},
                             {"attributionLevel15", "leve15"},
                             {"attributionLevel45", "leve45"},
                             {"googlePlayLeaderboardId", "board"}};
    relaunch();
    logIn();
    forget();
    // Level 1 is won twice. The second win must leave no trace, so the scores below are 1 and 15
    // and not 1, 1 and 15.
    for (const int story : {1, 1, 15}) {
        win(story);
    }
    // Offline, the win of level 45 sends no score, yet its attribution event is still handed over,
    // which makes three tokens against two scores.
    game->setNetwork(NetworkType::NONE);
    win(45);

    EXPECT_THAT(calls("games.submitScore"), ElementsAre(Json{{"leaderboard", "board"}, {"score", 1}},
                                                        Json{{"leaderboard", "board"}, {"score", 15}}));
    // Without the permission to publish it is tried once in a run.
    EXPECT_EQ(calls("social.postHighScore").size(), 1U);
    EXPECT_THAT(valuesOf("attribution.event", "token"), ElementsAre("level1", "leve15", "leve45"));
    EXPECT_THAT(valuesOf("games.unlock", "achievement"), Contains("plumwick_achievement_1").Times(1));

    // Forgetting comes before the relaunch here, so the calls of the new start are kept: it loads
    // the achievements once and unlocks none of them again.
    forget();
    relaunch();
    EXPECT_EQ(calls("games.loadAchievements").size(), 1U);
    EXPECT_THAT(calls("games.unlock"), IsEmpty());
}

TEST_F(PlatformTest, GameCenterTakesRequestsOnlyWhileSignedIn)
{
    options.os = Options::Os::IOS;
    // Whether the sign-in fails or is not there, the win must send nothing and the button must
    // explain itself with a sheet.
    for (const char* behaviour : {"fail", "absent"}) {
        options.configuration["sandbox.signIn"] = behaviour;
        relaunch();
        win(1);
        expectSheetAfter("MENU/bt_game_center");
    }
    EXPECT_THAT(calls("games.submitScore"), IsEmpty());
    EXPECT_THAT(calls("games.unlock"), IsEmpty());

    // With the behaviour cleared the sign-in succeeds, and the same button now opens the
    // leaderboard.
    options.configuration.clear();
    relaunch();
    win(2);
    tap("MENU/bt_game_center");
    EXPECT_THAT(valuesOf("games.submitScore", "leaderboard"), ElementsAre("leaderboardLevel01"));
    EXPECT_THAT(valuesOf("games.unlock", "achievement"), ElementsAre("plumwick.achievement.1"));
    EXPECT_THAT(valuesOf("games.showLeaderboard", "scope"), ElementsAre("today"));
}

TEST_F(PlatformTest, OnlyACompletedShareIsTracked)
{
    launch();
    // Gives the three composers the same behaviour and then opens them one after the other.
    const auto shareEverywhere = [this](Behaviour behaviour) {
        for (const char* composer : {"twitter", "mail", "sms"}) {
            script(composer, behaviour);
        }
        act([] {
            CSocialShare::getInstance().socialComposerTwitter("CENTRE");
            CSocialShare::getInstance().sendImageEmail("CENTRE");
            CSocialShare::getInstance().socialComposerSMS();
        });
    };
    shareEverywhere(Behaviour::CANCEL);
    shareEverywhere(Behaviour::FAIL);
    shareEverywhere(Behaviour::NORMAL);
    // NORMAL leaves a sheet open for each composer. They are put away here without completing a
    // share, so none of them may be tracked.
    for (const char* button : {"sheet_cancel", "sheet_other", "sheet_cancel"}) {
        awaitAndTap(button);
    }
    shareEverywhere(Behaviour::SUCCEED);

    // Four rounds were made, but only the last, where the composers succeed, leaves a record. The
    // SMS composer is given no place, so nothing stands before its slash.
    EXPECT_THAT(tracked("TWITTER"), ElementsAre("CENTRE/POST"));
    EXPECT_THAT(tracked("MAIL"), ElementsAre("CENTRE/SEND"));
    EXPECT_THAT(tracked("SMS"), ElementsAre("/SEND"));
    EXPECT_EQ(calls("composers.mail").back()["picture"], Json({600, 315}));
}

TEST_F(PlatformTest, TheRatingPromptComesAtTheFifthLaunchAndRemembersItsAnswer)
{
    // Launches 1 to 4 must stay quiet; the one after the loop is the fifth.
    for (int count = 1; count < 5; ++count) {
        relaunch();
        ASSERT_FALSE(shows("sheet"));
    }
    relaunch();
    // This button means later, as the records at the end show. The next launch does not ask, but
    // one three days on does.
    tap("sheet/sheet_cancel");
    frames(1);
    relaunch();
    EXPECT_FALSE(shows("sheet"));

    constexpr double THREE_DAYS = 3 * 24 * 3600;
    game->skipCalendar(THREE_DAYS);
    relaunch();
    // This one means never: another three days change nothing.
    tap("sheet/sheet_other");
    frames(1);
    game->skipCalendar(THREE_DAYS);
    relaunch();
    EXPECT_FALSE(shows("sheet"));
    EXPECT_THAT(tracked("RATE_APP"), ElementsAre("POPUP/LATER", "POPUP/NEVER"));
}

TEST_F(PlatformTest, EachStartReplacesTheTwoReminders)
{
    launch();
    // The second start comes an hour later. Since the reminders keep their ids, 6000 and 6001, it
    // must replace them, or more than two would be pending.
    game->skipCalendar(3600);
    relaunch();
    Json pending = parseJson(documents.read("sandbox/device.json").value()).value();
    EXPECT_EQ(pending.size(), 2U);
    EXPECT_THAT(pending["6000"].value("due", ""), StartsWith("2026-01-16 11:00"));
    EXPECT_THAT(pending["6001"].value("due", ""), StartsWith("2026-01-22 11:00"));
    // The first reminder comes once. The second returns every 7 * 24 * 3600 seconds, which is a
    // week.
    EXPECT_FALSE(pending["6000"].contains("period"));
    EXPECT_EQ(pending["6001"]["period"], 7 * 24 * 3600);
    // The text has to be translated, not a bare MOBILE_ key.
    EXPECT_THAT(pending["6001"].value("text", ""), ::testing::Not(StartsWith("MOBILE_")));
}

TEST_F(PlatformTest, TheDevelopmentContextUsesTheTestModes)
{
    // A launch in the normal context comes first, for comparison. The modes list both starts in
    // order, and the test calls counted once below can then come from only one of them.
    launch();
    options.developmentContext = true;
    restart();
    // Cut before the launch, so that the services are started offline.
    game->setNetwork(NetworkType::NONE);
    launch();
    EXPECT_THAT(valuesOf("attribution.start", "mode"), ElementsAre("production", "sandbox"));
    EXPECT_EQ(calls("attribution.setOffline").back()["offline"], true);
    EXPECT_EQ(calls("advertisements.markAsTestDevice").size(), 1U);
    EXPECT_EQ(calls("rating.useTestMode").size(), 1U);
}

TEST_F(PlatformTest, OnADesktopNoButtonIsDeadAndNothingIsPretended)
{
    useDesktop();
    launch();
    // Compared at the very end: tapping through the buttons must earn and change nothing.
    const Json save = savedFile();
    EXPECT_FALSE(shows("sheet"));
    expectSheetAfter("MENU/bt_fb");
    expectSheetAfter("MENU/bt_like");
    // Leaving the game and coming back is how a player would return from giving a like. As no page
    // was opened, no thanks may follow.
    turn([] { app().setActive(false); });
    turn([] { app().setActive(true); });
    EXPECT_FALSE(shows("POPUP_LIKE_BACK"));

    tap("MENU/bt_settings");
    expectSheetAfter("POPUP_SETTINGS/bt_rate");
    expectSheetAfter("POPUP_SETTINGS/bt_faq");
    tap("POPUP_SETTINGS/bt_close");

    tap("MENU/bt_invite");
    // A desktop has no way to send an SMS, so the button is left out rather than shown without
    // effect.
    EXPECT_FALSE(shows("POPUP_SHARE_INVITE/bt_sms"));
    awaitAndTap("POPUP_SHARE_INVITE/bt_twitter");
    awaitAndTap("POPUP_TWITTER/bt_valid");
    awaitAndTap("POPUP_SHARE_INVITE/bt_mail");
    awaitAndTap("POPUP_SHARE_INVITE/bt_fb");
    expectSheetAfter("POPUP_CONNECTION/bt_facebook");

    // The mail is the one address opened, and no web request was made along the way.
    EXPECT_THAT(sentNames("url"), ElementsAre(StartsWith("mailto:?subject=Come%20and%20play")));
    EXPECT_THAT(sentNames("http"), IsEmpty());
    EXPECT_EQ(savedFile(), save);
}

TEST_F(PlatformTest, TheDesktopKeepsItsOwnLeaderboardAndSurvivesADamagedFile)
{
    useDesktop();
    // Written before the launch that reads it: the score is far below any level, and the unlocked
    // entry is a number.
    documents.write("services/games.json", R"({"bestScore": -1e99, "unlocked": {"a": 7}})");
    launch();
    win(7);
    // A win of a lower level must not replace the best one, and after the relaunch that best still
    // has to be 7.
    win(2);
    relaunch();
    tap("MENU/bt_google_play");
    EXPECT_EQ(textOf("sheet/ranked/detail"), "Level 7");

    // The sheet is modal.
    tap("MENU/bt_play");
    // Leads from the leaderboard to the achievements, where sheet_next turns the page.
    awaitAndTap("sheet/sheet_other");
    awaitAndTap("sheet/sheet_next");
    EXPECT_EQ(textOf("sheet/plain/title"), translate("ACHIEV_11_TITLE"));
    tap("sheet/sheet_accept");
    EXPECT_TRUE(shows("MENU"));
}

} // namespace
} // namespace plumwick
