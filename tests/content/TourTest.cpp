/*
 * Leads one player through menus, notices, levels, chapters, log-in and friends, has the screens
 * read on the way, and finally fails for texts and popups that the reader has not met. The visits
 * are stages of one route and not independent tests: they share the running game, its options and
 * the reader's memory. The route serves two suites, one that proofreads it in each language, and
 * one that compares the painted picture with a full drawing while the walk goes on.
 */
#include "Tour.h"

#include "Preloader.h"
#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/CTipsManager.h"
#include "client/controller/popup/CCtrlPopupChapter.h"
#include "client/controller/popup/CCtrlPopupNotice.h"
#include "client/controller/popup/CCtrlPopupShare.h"
#include "client/display/CBoosterEndgameView.h"
#include "client/display/CLoading.h"
#include "client/display/popup/CPopupError.h"
#include "client/display/popup/CPopupUpdate.h"
#include "client/services/CAdMob.h"
#include "client/services/CFacebookManager.h"
#include "client/tuto/CTutoManager.h"
#include "runtime/services/Services.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "support/SamePicture.h"

#include <gmock/gmock.h>

namespace plumwick::content {
namespace {

using testing::IsEmpty;

constexpr int CHAPTERS = 6;
// Long enough for marks to be ticked and medals to land.
constexpr int CELEBRATION_FRAMES = 25;

// The beginnings of the keys that no screen shows.
constexpr std::array OFF_SCREEN_KEYS{
    // Stories and notifications, which other programs show.
    "APP_NAME", "BOOST_", "MOBILE_LOCAL_NOTIF_", "OG_BOOSTER_DESC", "OG_CHAPTER_DESC", "OG_LEVEL_",
    "SPECIALITEM_",
    // Only ever part of another text.
    "COMMON_NAME_PLAYER",
    // For levels yet to come: the 105th, and one that asks for a single wall.
    "ACHIEV_12_", "END_WIN_OBJ_WALL_SINGULAR"};
// The exact list of what the tour misses, in the order in which the reader names it. A popup that
// the route starts to show must leave this list, or the comparison fails.
constexpr std::array POPUPS_IN_RESERVE{"POPUP_OFFERS", "POPUP_REWARD"};

// A visit either begins by installing or launching the game anew, or relies on the screen that the
// one before has left. Whoever moves a visit or changes its last step must check the start of the
// next.
class TourTest : public Tour {
protected:
    void visitTitleMenu();
    void visitTips();
    void visitNotices();
    void visitFirstLevel();
    void visitChapter(int chapter);
    void visitTutorials(int chapter);
    void visitOutcomes(int story);
    void visitSolution();
    void visitDailyBonus();
    void visitBarrier();
    void visitEndOfTheRoad();
    void visitLogIn();
    void visitSharing();
    void visitFriends();
    void visitWithoutFriends();
    void visitEverything();
    void expectNothingLeftOut() const;

    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }
};

void TourTest::visitTitleMenu()
{
    turn(Preloader::start);
    frames(12);
    look("intro");
    lookAt("MENU", "title");
    tap("bt_settings");
    awaitAndTap("bt_sounds/bt_scroll");
    lookAt("POPUP_SETTINGS", "settings");
    tap("bt_credit");
    lookAt("POPUP_CREDITS", "credits");
    tap("POPUP_CREDITS/bt_close");
    tap("POPUP_SETTINGS/bt_close");

    tap("bt_google_play");
    // Answered with the other button, because the achievements are looked at next without another
    // tap.
    lookAtSheet("no-score", "sheet_other");
    lookAtSheet("achievements");
    using enum Services::Feature;
    // The explanations are asked for directly, so no feature has to be missing in earnest.
    for (const auto feature : {SOCIAL_NETWORK, SHARING, MAIL, TEXT_MESSAGES, LEADERBOARD, RATING, WEB_PAGE}) {
        turn([&] { Services::explainMissing(feature); });
        lookAtSheet("missing");
    }
    // Made-up error codes bring up each explanation without a full or failing disk.
    for (const auto reason :
         {std::errc::no_space_on_device, std::errc::permission_denied, std::errc::io_error}) {
        turn([&] { Services::explainUnsaved(std::make_error_code(reason)); });
        lookAtSheet("unsaved");
    }
}

void TourTest::visitTips()
{
    const XmlDocument file = dataFile("tips/tips.xml");
    for (const XmlNode tip : file.root().child("tips").children()) {
        // A file with a single tip leaves the loading screen no choice, so each tip gets its turn.
        pugi::xml_document alone;
        XmlNode copy = alone.append_child("root").append_child("tips").append_copy(tip);
        // Changes the copy only. A tip without this attribute stays as it is, since pugixml
        // ignores an assignment to an empty attribute.
        copy.attribute("storyMin") = -1;
        turn([&] {
            CTipsManager::getInstance().parseTips(alone.document_element());
            CLoading::show();
        });
        lookAt("LOADING_LEVEL", "tip");
    }
    turn([] { CLoading::show(CLoading::LOADING_WAIT_PAYMENT); });
    lookAt("POPUP_WAITING", "waiting");
    // Without this the waiting popup would still stand there when the notices are visited.
    turn(CLoading::hidePopupLoading);
}

void TourTest::visitNotices()
{
    lookAtPopup<CPopupUpdate>("update");
    lookAtPopup<CPopupError>("error");
    for (const std::string_view state :
         {Constants::STATE_NO_CONNECT_INTERNET, Constants::STATE_NO_CONNECT_FB,
          Constants::STATE_CONNECT_FB_GOOD, Constants::STATE_LOGGOUT_FB, Constants::STATE_NO_TWITTER,
          Constants::STATE_LIKE_CLICK, Constants::STATE_REWARD_FB_CONNECT,
          Constants::STATE_REWARD_FB_INVITE}) {
        turn([&] { CCtrlPopupNotice::getInstance().showPopup(state); });
        // No step closes the popup between two states, so waiting for it by name could be
        // satisfied by the one before. A fixed number of frames is given instead.
        frames(ENTRANCE_FRAMES);
        look("notice");
    }
}

void TourTest::visitFirstLevel()
{
    // Needs a player who has won nothing yet, as the welcome and the tutorial of the first pair
    // are part of this visit.
    relaunch();
    openMap();
    lookThroughTutorial("welcome");
    lookAt("POPUP_INTRO_EXTRO", "level-popup");
    startLevel();
    look("objective");
    awaitGone("POPUP_OBJECTIVES");
    lookThroughTutorial("first-pair");
    board.playSolution(level(1));
    lookAt("POPUP_WIN", "win");
    // Nothing is tapped on the win popup; the level's popup follows by itself.
    await("POPUP_INTRO_EXTRO");
    frames(CELEBRATION_FRAMES);
    look("won");
    tap("POPUP_INTRO_EXTRO/bt_close");
    // The tutorial begins some time after the popup closes. If it does not come, ASSERT_TRUE
    // leaves this method only, and visitEverything goes on with the next visit.
    ASSERT_TRUE(waitUntil([] { return CTutoManager::getInstance().isPlaying(); }));
    lookThroughTutorial("badges");
}

// Pip stands at another house in each chapter.
void TourTest::visitChapter(int chapter)
{
    const int before = (chapter - 1) * Constants::LEVELS_PER_CHAPTER;
    // Chapters count from 1 and the array from 0. Chapter 3 takes the entry 8, so its eighth level
    // is opened, with two full chapters before it. A chapter without an entry makes at() throw.
    const int next = before + std::array{11, 5, 8, 4, 14, 15}.at(chapter - 1);
    // Wins everything before that level and not the level itself, so it is the next one to play.
    installAfterWinning(next - 1);
    openMap();
    look("map");
    // Must begin and end on the map, where the level's marker is tapped next.
    visitTutorials(chapter);

    openLevelPopup(next);
    startLevel();
    board.waitUntilOpen();
    frames(ENTRANCE_FRAMES);
    look("board");
}

void TourTest::visitTutorials(int chapter)
{
    const XmlDocument file = dataFile("tuto/tuto.xml");
    for (const XmlNode tutorial : file.root().children("tuto")) {
        const std::string id = tutorial.attribute("id").value();
        const std::string levelId = tutorial.attribute("levelId").value();
        const int story = CCtrlMapData::getInstance().getIdStory(levelId);
        const bool onMap = tutorial.attribute("type").value() == CTutoManager::MAP;
        // These have had their turn in visitFirstLevel, where a new player meets them unforced.
        const bool seenByNewPlayer = story == 1 || (story == 2 && onMap);
        // True if no step has a type other than "track". A step without a type does not count as
        // visible either, because an XPath comparison with a missing attribute is false.
        const bool showsNothing = !tutorial.select_node("step[@type != 'track']");
        // The underscore keeps a chapter's id from matching a longer one: "chap1" also begins
        // "chap10", but "chap1_" does not.
        if (!levelId.starts_with(CChapterData::idOf(chapter) + "_") || seenByNewPlayer || showsNothing) {
            continue;
        }
        if (onMap) {
            playTutorial(id);
            lookThroughTutorial(id);
        } else {
            // Has to happen before the level starts, so that the tutorial is due when the board
            // opens.
            useOnlyTutorial(tutorial);
            openLevelPopup(story);
            startLevel();
            awaitGone("POPUP_OBJECTIVES");
            lookThroughTutorial(id);
            leaveLevel();
            // The tutorial was made always due, and would otherwise come again on the next board,
            // such as the one that visitChapter looks at.
            turn([] { CTutoManager::getInstance().parseTuto({}); });
        }
    }
}

// Loses a level that has not been won yet, and then wins it.
void TourTest::visitOutcomes(int story)
{
    // Stops one level short, so the level is lost and won by a player who has not won it before.
    installAfterWinning(story - 1);
    openMap();
    openLevelPopup(story);
    look("level-popup");
    startLevel();
    look("objective");
    endPlay(story, {&Constants::LOSE, &Constants::LOSE_OBJ_OTHER});
    lookAt("POPUP_LOSE", "lose");
    tap("POPUP_LOSE/bt_ok");
    lookAt("POPUP_BUY_BOOSTER", "solution-offer");
    // Declines the offer of the solution, which leads back to the level's popup; visitSolution
    // takes the other way and buys.
    tap("POPUP_BUY_BOOSTER/bt_quit");
    lookAt("POPUP_INTRO_EXTRO", "lost");
    tap("bt_retry");
    // A retry goes straight to the objective card. startLevel() would look for the play button of
    // the level's popup, so it is not used here.
    await("POPUP_OBJECTIVES");
    endPlay(story, {&Constants::WIN, &Constants::WIN_BADGE_HITS});
    lookAt("POPUP_WIN", "win");
    await("POPUP_INTRO_EXTRO");
    frames(CELEBRATION_FRAMES);
    look("won");
}

// Level 3 has both kinds of pair that cannot be joined.
void TourTest::visitSolution()
{
    constexpr int STORY = 3;
    // Unlike in visitOutcomes, the level itself is among those won.
    installAfterWinning(STORY);
    openMap();
    openLevelPopup(STORY);
    startLevel();
    board.waitUntilOpen();
    for (const auto& [first, second] : {std::pair{Cell{0, 1}, Cell{1, 1}}, {Cell{0, 2}, Cell{3, 2}}}) {
        board.play({first});
        board.tap(second);
        frames(12);
        look("refused");
        // The mark of the first refusal must be gone, or it would stand in the picture of the
        // second and be taken for its own.
        awaitGone("FX_IMPOSSIBLE");
    }
    tap("GAME/bt_quit");
    lookAt("POPUP_QUIT", "quit");
    tap("POPUP_QUIT/bt_retry");
    tap("GAME/gui_options");
    lookAt("POPUP_SETTINGS", "settings-in-level");
    tap("POPUP_SETTINGS/bt_close");
    // The two calls differ only in the name of the look, so their order tells the free showing
    // from the paid one.
    lookAtPopup<CBoosterEndgameView>("booster-free", level(STORY));
    lookAtPopup<CBoosterEndgameView>("booster-paid", level(STORY));

    endPlay(STORY, {&Constants::LOSE, &Constants::LOSE_OBJ_BASE});
    lookAt("POPUP_LOSE", "lose");
    tap("POPUP_LOSE/bt_ok");
    awaitAndTap("bt_buy_soluce");
    lookAt("BOOSTER_SOLUCE", "curtain");
    lookAt("TILE_BOOSTER_SOLUCE", "solution");
    // Loses once more with the solution bought. This time the lose popup leads to the level's
    // popup without an offer in between.
    endPlay(STORY, {&Constants::LOSE, &Constants::LOSE_OBJ_BASE});
    awaitAndTap("POPUP_LOSE/bt_ok");
    lookAt("POPUP_INTRO_EXTRO", "lost-again");
    tap("POPUP_INTRO_EXTRO/bt_close");
    await("GRID_MAP");
    openLevelPopup(STORY);
    look("level-popup-with-solution");
    // Leaves the map open, where visitDailyBonus begins.
    tap("POPUP_INTRO_EXTRO/bt_close");
}

void TourTest::visitDailyBonus()
{
    tap("MAP/bt_bingo");
    lookAt("POPUP_BINGO", "daily-bonus-taken");
    tap("POPUP_BINGO/bt_leave");
    // 24 * 60 * 60 = 86,400 seconds, one day. Today's bonus is already taken when the popup is
    // first opened, and only a new day offers cards again.
    game->skipCalendar(24 * 60 * 60);
    tap("MAP/bt_bingo");
    lookAt("POPUP_BINGO", "daily-bonus");
    tap("POPUP_BINGO/card_1");
    lookAt("POPUP_BINGO/bt_valid", "daily-bonus-won");
    tap("POPUP_BINGO/bt_valid");
    tap("MAP/bt_settings");
    lookAt("POPUP_SETTINGS", "settings-on-map");
}

void TourTest::visitBarrier()
{
    installAfterWinning(14);
    // The last level of the chapter is handed over as a resource and 20 badges are taken away, so
    // the player reaches the barrier but lacks badges to pass it.
    turn([] {
        player().addResource(CGameResource::of(Constants::TYPE_LEVEL, "chap1_15", 1));
        player().spend({CGameResource::of("badge", "chap1", 20)});
        // The relaunch below starts from what is stored, so changes that are not saved would be
        // lost.
        player().saveMyData();
    });
    relaunch();
    // The launch brings the tutorials back, so they are removed again before the map opens.
    turn([] { CTutoManager::getInstance().parseTuto({}); });
    openMap();
    look("zeppelin");
    tap("zeppelin_barrier/zep_graph");
    lookAt("POPUP_UNLOCK_CHAPTER", "barrier");
    // Gives back the 20 badges spent above, for the looks at the barrier that follow.
    turn([] { player().addResource(CGameResource::of("badge", "chap1", 20)); });
    lookAtPopup<CCtrlPopupChapter>("barrier-badges", *CCtrlMapData::getInstance().getChapterByIdStory(1));
    lookAtPopup<CCtrlPopupChapter>("barrier-days", *CCtrlMapData::getInstance().getChapterByIdStory(5));
    // One hour, 3,600 seconds, after which the barrier shows its button to continue.
    game->skipCalendar(60 * 60);
    lookAt("POPUP_UNLOCK_CHAPTER/bt_continue", "barrier-time");
    tap("POPUP_UNLOCK_CHAPTER/bt_continue");
    lookAt("LOADING_CHAPTER", "flight");
}

void TourTest::visitEndOfTheRoad()
{
    // With the levels of all six chapters won, the zeppelin leads to the closing popup and not to
    // another barrier.
    installAfterWinning(CHAPTERS * Constants::LEVELS_PER_CHAPTER);
    tap("bt_google_play");
    lookAtSheet("best-level");
    openMap();
    tap("zeppelin_barrier/zep_graph");
    lookAt("POPUP_END", "coming-soon");
}

void TourTest::visitLogIn()
{
    // Set before the installation, which restarts the game, so that it starts with the sandbox.
    // The setting stays for the visits after this one.
    options.services = Options::ServiceSet::SANDBOX;
    installAfterWinning(4);
    tap("bt_fb");
    lookAtSheet("log-in");
    await("POPUP_CONNECTION");
    relaunch();
    look("title-connected");
    tap("bt_settings");
    lookAt("POPUP_SETTINGS", "settings-connected");
    tap("bt_rate");
    lookAtSheet("store");
    tap("POPUP_SETTINGS/bt_close");
    tap("bt_google_play");
    lookAtSheet("leaderboard");
    turn([] { CFacebookManager::getInstance().requestNewPublishPermissions(); });
    lookAtSheet("publish");
    turn([] { CAdMob::getInstance().showInterstitialAd(); });
    lookAtSheet("advert");
}

void TourTest::visitSharing()
{
    for (const std::string channel : {"fb", "twitter", "mail", "sms"}) {
        // The popup may still be open after the sheet of the previous channel was cancelled; the
        // menu's button is tapped only if it is gone.
        if (!shows("POPUP_SHARE_INVITE")) {
            tap("MENU/bt_invite");
        }
        await("POPUP_SHARE_INVITE");
        tap("POPUP_SHARE_INVITE/bt_" + channel);
        lookAtSheet(channel, "sheet_cancel");
    }
    // Starts from a clear title menu, whatever the last channel has left open.
    relaunch();
    tap("bt_like");
    lookAtSheet("page");
}

void TourTest::visitFriends()
{
    relaunch();
    game->skipCalendar(10 * 24 * 60 * 60);
    turn([] {
        // The harvest is saved so that it outlasts the relaunch, after which the rating sheet
        // comes without a tap.
        player().harvestDailyBonus();
        player().saveMyData();
    });
    relaunch();
    lookAtSheet("rating", "sheet_other");
    turn([] { CTutoManager::getInstance().parseTuto({}); });
    openMap();
    look("map-with-friends");
    // Takes the friends at the last position in the map. The entry is used without a check, so the
    // sandbox must have supplied friends by now.
    player().listFriendsPassedInMap = player().getPosFriends().rbegin()->second;
    lookAtPopup<CCtrlPopupShare>("friend-passed");
    playTutorial("social_invite");
    lookAt("POPUP_INVITE", "friend-picker");
    tap("POPUP_INVITE/bt_confirm");
    lookAtSheet("invitation", "sheet_cancel");
    tap("POPUP_INVITE/bt_close");
    // The installation in visitLogIn won four levels, so the fifth is the next to play.
    openLevelPopup(5);
    look("level-popup-with-friends");
    startLevel();
    endPlay(5, {&Constants::WIN});
    await("POPUP_INTRO_EXTRO");
    frames(CELEBRATION_FRAMES);
    look("won-and-share");
}

void TourTest::visitWithoutFriends()
{
    // The log-in succeeds while the request for friends is cancelled: a player who is connected
    // but has withheld the permission. Both must be set before the game restarts.
    options.configuration["sandbox.friends"] = "cancel";
    options.configuration["sandbox.login"] = "succeed";
    installAfterWinning(4);
    tap("bt_fb");
    // The sandbox answers the log-in by itself here, so there is no sheet to look at as in
    // visitLogIn.
    frames(ENTRANCE_FRAMES);
    relaunch();
    turn([] { CTutoManager::getInstance().parseTuto({}); });
    openMap();
    openLevelPopup(5);
    look("level-popup-without-permission");
    tap("POPUP_INTRO_EXTRO/bt_close");
    playTutorial("social_invite");
    lookAt("POPUP_INVITE", "friend-picker-without-permission");
    // Changed only after the picker was seen without permission. Once permission is given, the
    // list arrives but is empty, which shows the picker's third state.
    SandboxScript::current().replies["me/invitable_friends"] = R"({"data": []})";
    tap("POPUP_INVITE/bt_permission");
    lookAtSheet("permission");
    lookAt("POPUP_INVITE", "friend-picker-empty");
}

// A new text or popup fails the tour until the route leads past it.
void TourTest::expectNothingLeftOut() const
{
    Texts texts = dictionary(GetParam());
    // Compares beginnings: "BOOST_" spares a whole group of keys, and a full key spares itself and
    // any longer key that starts with it.
    std::erase_if(texts, [](const auto& entry) {
        return std::ranges::any_of(OFF_SCREEN_KEYS,
                                   [&](const char* start) { return entry.first.starts_with(start); });
    });
    EXPECT_THAT(reader.unseen(texts), IsEmpty());
    EXPECT_THAT(reader.unseen(sheetTexts(GetParam())), IsEmpty());

    Names popups;
    // The popups come from the movie and not from a list here, so a new symbol is demanded as soon
    // as it is packed.
    for (const XmlDocument movie = dataFile("graph/POPUPS.movie");
         const XmlNode symbol : movie.root().children()) {
        if (const std::string name = symbol.attribute("name").value(); name.starts_with("POPUP_")) {
            popups.insert(name);
        }
    }
    EXPECT_THAT(reader.unseen(popups), testing::ElementsAreArray(POPUPS_IN_RESERVE));
}

void TourTest::visitEverything()
{
    visitTitleMenu();
    visitTips();
    visitNotices();
    visitFirstLevel();
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        visitChapter(chapter);
    }
    // The first with walls to destroy, and the first with bombs.
    visitOutcomes(31);
    visitOutcomes(46);
    visitSolution();
    visitDailyBonus();
    visitBarrier();
    visitEndOfTheRoad();

    // From here on the services are those of the sandbox, and nothing sets them back. The visits
    // that look at missing services and at a player without a connection must come before.
    visitLogIn();
    visitSharing();
    visitFriends();
    visitWithoutFriends();
}

TEST_P(TourTest, EveryTextOfEveryScreenCanBeRead)
{
    visitEverything();
    expectNothingLeftOut();
}

// Names each run after its language. GoogleTest demands that such names are unique and hold no
// characters such as hyphens.
INSTANTIATE_TEST_SUITE_P(Languages, TourTest, testing::ValuesIn(LANGUAGES),
                         [](const auto& test) { return test.param; });

// The tour again, painted as the window program paints it, through OpenGL in English and on the processor in
// German, and compared as it goes with the screen drawn anew.
class SamePictureTest : public TourTest {
protected:
    static constexpr int FRAMES_BETWEEN_CHECKS = 4;

    SamePictureTest()
    {
        options.renderer = GetParam() == "en" ? Options::Renderer::OPENGL : Options::Renderer::SOFTWARE;
        options.screenSize = {540, 960};
    }
};

TEST_P(SamePictureTest, PaintingOnlyWhatChangedShowsWhatDrawingAllShows)
{
    SamePicture picture(*game);
    // Runs during the walk and not only at its looks, so transitions are compared too. The last
    // look's name tells where on the route a difference arose.
    game->setFrameWatcher([&] {
        if (game->frameCount() % FRAMES_BETWEEN_CHECKS == 0) {
            picture.check(lastLook());
        }
    });
    // Its looks proofread here as well, so a fault in a text fails this test too. What the tour
    // leaves out is not checked.
    visitEverything();
    // The watcher refers to picture, which ends with this test body, so it must be removed before
    // that.
    game->setFrameWatcher({});
    EXPECT_EQ(picture.firstDifference(), "");
    // With no comparisons made there would be no difference either, so an empty answer above
    // counts only together with this.
    EXPECT_GT(picture.comparisons(), 250);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SamePictureTest, testing::Values("en", "de"),
                         [](const auto& test) { return test.param == "en" ? "OpenGl" : "Software"; });

} // namespace
} // namespace plumwick::content
