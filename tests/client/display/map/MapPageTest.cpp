/*
 * Runs the map page on a bare stage, with the fixture standing in for the controller: it grants
 * progress, builds the page, records the events the page sends and takes over the unlocking. A
 * page is first built, then waited for and only then put on the stage and shown. Progress has to
 * be granted before that, or the page shown again, for houses, avatar and zeppelin to follow it.
 * Pictures come from a local test server as they would from the social network. The last tests
 * cover the transition between chapters.
 */
#include "client/config/Constants.h"
#include "client/controller/CRewardManager.h"
#include "client/display/map/CMapView.h"
#include "client/display/map/ChapterTransition.h"
#include "client/display/map/MapSlot.h"
#include "client/event/EventClient.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventWithParam.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Json.h"
#include "runtime/platform/ImageCodec.h"
#include "support/PlayerTest.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A page alone on the stage, with no controller to answer it.
class MapPageTest : public PlayerTest {
protected:
    // The page is released inside a turn and before the base class tears down, so it does not
    // outlive what it was built on.
    void TearDown() override
    {
        turn([this] { page.reset(); });
        PlayerTest::TearDown();
    }

    void grant(std::string_view type, const std::string& key)
    {
        turn([&] { player().addResource(CGameResource::of(type, key, 1)); });
    }

    void winUpTo(int lastStory)
    {
        for (int story = 1; story <= lastStory; ++story) {
            grant(Constants::TYPE_LEVEL, level(story).id);
            // A chapter has 15 levels: story 15 gives 14 / 15 + 1 = 1 and story 16 gives 15 / 15 +
            // 1 = 2. The same chapter is granted again for each of its levels.
            grant(Constants::TYPE_CHAPTER, CChapterData::idOf((story - 1) / 15 + 1));
        }
    }

    void startBuilding(const CChapterData& chapter)
    {
        turn([&] {
            page = makeRef<CMapView>();
            // The listeners are attached before initMap, so that no event sent during building is
            // missed.
            for (const auto type : {EventGame::INITIALISED, EventClient::CHECK_DIAL_INTRO,
                                    EventClient::SHOW_POPUP_CHAPTER, EventClient::SHOW_NEXT_CHAPTER}) {
                page->listen(type, this, [this](const Event& event) { reports.push_back(event.type); });
            }
            // A selection is recorded by the id of its level, so an entry such as "chap2_7" in the
            // reports stands for a tap that was accepted.
            page->listen(EventGame::LEVEL_SELECTED, this, [this](const Event& event) {
                reports.push_back(CEventWithParam::dataOf<const CLevelDescClient*>(event)->id);
            });
            page->initMap(chapter);
        });
    }

    void showChapter(int number)
    {
        startBuilding(*CCtrlMapData::getInstance().getChapterByIdStory(number));
        // The first report says that the page is ready. It is cleared here, so tests see only what
        // follows the showing. If it never comes, the page is not put on the stage.
        ASSERT_TRUE(waitUntil([this] { return !reports.empty(); }));
        reports.clear();
        turn([this] {
            app().stage().addChild(page);
            page->show();
        });
    }

    // Returns the reports and empties the list, so each expectation covers only the time since the
    // last call.
    std::vector<std::string> takeReports() { return std::exchange(reports, {}); }
    int frameOf(const std::string& path) const { return dynamic_cast<Clip&>(*find(path)).frame(); }
    // Positions and scale are compared as the objects hold them, without conversion, which takes
    // for granted that avatar and slot share one coordinate space.
    bool avatarStandsOn(const std::string& slot) const
    {
        const DisplayObject& avatar = dynamic_cast<Clip&>(*find("GRID_MAP")).child("avatar_cont");
        return avatar.visible() && avatar.x() == find(slot)->x() && avatar.y() == find(slot)->y() &&
               avatar.scaleX() == find(slot)->scaleX();
    }

    // A person as the social network describes one, with a picture of that size.
    // A square picture unless a height is given.
    Json person(const std::string& id, int pictureWidth, int pictureHeight = 0)
    {
        Image picture(pictureWidth, pictureHeight > 0 ? pictureHeight : pictureWidth);
        std::ranges::fill(picture.pixels(), Pixel{40, 140, 220, 255});
        const std::string path = "/" + id + ".png";
        // The picture is on the server before the record with its address is returned, so loading
        // can start at once.
        server.serve(path, {.body = app().platform().images.encodePng(picture)});
        return {{"id", id}, {"first_name", id}, {"picture", {{"data", {{"url", server.host() + path}}}}}};
    }

    // The transition takes its art from the resources, so the tests that create one call this
    // first. The frames give the load time to finish.
    void loadTransition()
    {
        turn([] {
            CLayerManager::getInstance().setStage(&app().stage());
            CResourceManager::getInstance().load(CConfigResources::getInstance().getUrl("LOADING_CHAPTER"));
        });
        frames(5);
    }

    Ref<CMapView> page;
    std::vector<std::string> reports;
    TestServer server;
};

TEST_F(MapPageTest, HousesBadgesAndFlagsFollowTheProgress)
{
    // Chapter 3 starts at story 31, so 32 wins cover its first two levels. The third, chap3_3, is
    // then the open one, and the rest stay closed.
    winUpTo(32);
    grant(Constants::TYPE_BADGE_BASE, "chap3_1");
    grant(Constants::TYPE_BADGE_HIT, "chap3_1");
    showChapter(3);

    EXPECT_EQ(frameOf("level_2/CAT_HOUSE_01"), 26);
    EXPECT_TRUE(shows("level_3/DOG_HOUSE_01_OPEN/position_marker"));
    EXPECT_TRUE(shows("level_4/DOG_HOUSE_01_CLOSE"));
    EXPECT_TRUE(shows("level_15/DOG_CASTLE_01_CLOSE"));
    EXPECT_TRUE(avatarStandsOn("level_3"));
    EXPECT_EQ(page->lastlevelUnlock(), "chap3_3");
    // The marker shows the story number: 2 * 15 + 15 = 45.
    EXPECT_EQ(textOf("marker_15/txt"), "45");

    // The two badges granted belong to the first and third medals, so the second stays hidden.
    EXPECT_EQ(frameOf("marker_1/medal_1"), 1);
    EXPECT_FALSE(shows("marker_1/medal_2"));
    EXPECT_EQ(frameOf("marker_1/medal_3"), 3);
    EXPECT_EQ(frameOf("level_1/flag_objective"), 2) << "level 31 is about walls";
}

TEST_F(MapPageTest, AHouseOrItsMarkerSelectsTheLevelOnce)
{
    // Story 21 is the sixth level of chapter 2, which leaves level_7 open and level_8 closed.
    winUpTo(21);
    showChapter(2);
    EXPECT_THAT(takeReports(), ElementsAre("CHECK_DIAL_INTRO"));

    tap("level_8");
    tap("marker_8");
    EXPECT_THAT(takeReports(), IsEmpty()) << "a closed house";

    // The first accepted tap locks the page, so the two after it are ignored.
    tap("marker_7");
    tap("level_2");
    tap("bt_next");
    EXPECT_THAT(takeReports(), ElementsAre("chap2_7"));

    // There is no controller to release the page after a selection, so the test does it.
    page->setLocked(false);
    tap("level_7");
    EXPECT_THAT(takeReports(), ElementsAre("chap2_7"));
}

TEST_F(MapPageTest, ThePositionMarkerBobsWithoutDrifting)
{
    showChapter(1);
    const DisplayObject& marker = *find("level_1/position_marker");
    std::vector<double> heights;
    for (int frame = 0; frame < 200; ++frame) {
        frames();
        heights.push_back(marker.y());
    }
    // y grows downwards, so the smallest value is the highest point. A drift would widen the range
    // beyond 45 over the 200 frames.
    const auto [highest, lowest] = std::ranges::minmax(heights);
    EXPECT_NEAR(lowest - highest, 45, 0.01);
}

TEST_F(MapPageTest, UnlockingItFromOutsideDoesNotEndAnAnimationsLock)
{
    winUpTo(4);
    // A level just won makes the page play its animation when shown, moving the avatar from level
    // 4 to level 5.
    CRewardManager::getInstance().idLevelWon = "chap1_4";
    showChapter(1);

    // This must not free the page while the animation runs. If it did, the wait would end at once,
    // with the avatar not yet on level_5.
    page->setLocked(false);
    ASSERT_TRUE(waitUntil([this] { return !page->locked(); }));
    EXPECT_THAT(takeReports(), ElementsAre("CHECK_DIAL_INTRO"));
    EXPECT_FALSE(page->locked());
    EXPECT_TRUE(avatarStandsOn("level_5"));
}

TEST_F(MapPageTest, APageThatLeavesTheScreenPlaysItsAnimationOnceOnReturning)
{
    winUpTo(4);
    // The page leaves at two different moments, 10 and 40 frames in, so that more than one stage
    // of the animation is interrupted.
    for (const int leavesAfter : {10, 40}) {
        // The won level is set again for each round, since a new page is built and has to play the
        // animation too.
        CRewardManager::getInstance().idLevelWon = "chap1_4";
        showChapter(1);
        frames(leavesAfter);
        page->removeFromParent();
        frames(100);
        turn([this] {
            app().stage().addChild(page);
            page->show();
        });
        frames(200);

        EXPECT_THAT(takeReports(), ElementsAre("CHECK_DIAL_INTRO")) << leavesAfter;
        // A single child shows that no second house or leftover effect remains in the slot after
        // the interruption.
        EXPECT_EQ(dynamic_cast<Clip&>(*find("level_4")).childCount(), 1);
        EXPECT_TRUE(shows("level_4/CAT_HOUSE_01"));
        EXPECT_TRUE(avatarStandsOn("level_5"));
        // The page is taken down before the next round puts a new one into the same field.
        turn([this] {
            page->removeFromParent();
            page->dispose();
        });
    }
}

TEST_F(MapPageTest, PicturesComeWithTheSocialNetworkAndGoWithIt)
{
    winUpTo(16);
    showChapter(2);
    const auto at = [this](const std::string& id, int score) {
        return Json{{"user", person(id, 50)}, {"score", score}};
    };
    turn([&] {
        player().getProfile().updateDataPlayer(person("me", 200, 100));
        // Story 17 is level 2 of this chapter and has two friends, which puts its holder on frame
        // 2. Story 30 is level 15 with one friend and frame 1. Story 3 belongs to chapter 1 and
        // gets no holder here.
        player().getProfile().parsePosFriendsInMap(
            {{"data", {at("ann", 17), at("bob", 17), at("cy", 30), at("di", 3)}}});
    });
    frames(5);
    shot("map-friends");

    // Scaled evenly to the holder's width, a picture that is not square keeps its shape.
    const DisplayObject& picture = *find("avatar_img/player");
    EXPECT_EQ(picture.width(), 80);
    EXPECT_EQ(picture.height(), 40);
    EXPECT_EQ(frameOf("map_friends_2"), 2);
    EXPECT_EQ(find("map_friends_2/avatar_img/map_friends_2")->width(), 80);
    EXPECT_EQ(frameOf("map_friends_15"), 1);
    EXPECT_FALSE(shows("map_friends_3")) << "level 3 is in another chapter";

    // Logging out has to remove the pictures from a page that is already on the screen.
    turn([] { player().getProfile().removeDataFacebook(); });
    EXPECT_FALSE(shows("player"));
    EXPECT_FALSE(shows("map_friends_2"));
}

TEST_F(MapPageTest, TheWaitingZeppelinCarriesThePlayerOnlyAtTheBarrier)
{
    // Chapter 1 is finished but no level of chapter 2 is granted, so the player waits at the
    // barrier.
    winUpTo(15);
    showChapter(1);
    turn([this] { player().getProfile().updateDataPlayer(person("me", 50, 25)); });
    frames(30);
    shot("map-zeppelin-waiting");
    const DisplayObject& picture = *find("zeppelin_barrier/avatar_img/player");
    EXPECT_EQ(picture.width(), 80);
    EXPECT_EQ(picture.height(), 40);

    // The zeppelin answers even while the page is locked, and at the barrier it asks for the
    // chapter popup.
    page->setLocked(true);
    tap("zeppelin_barrier");
    EXPECT_THAT(takeReports(), ElementsAre("CHECK_DIAL_INTRO", "SHOW_POPUP_CHAPTER"));

    // With a level of chapter 2 granted and the page shown again, the zeppelin is empty and leads
    // on to the next chapter.
    grant(Constants::TYPE_LEVEL, "chap2_1");
    turn([this] { page->show(); });
    EXPECT_FALSE(shows("zeppelin_barrier/avatar_cont"));
    tap("zeppelin_barrier");
    // The second tap must not ask for the next chapter again.
    tap("zeppelin_barrier");
    EXPECT_THAT(takeReports(), ElementsAre("CHECK_DIAL_INTRO", "SHOW_NEXT_CHAPTER"));
}

TEST_F(MapPageTest, APageWithoutItsArtIsNeverReady)
{
    // This is a copy, so the missing art does not spoil the chapter in the shared registry.
    CChapterData chapter = *CCtrlMapData::getInstance().getChapterByIdStory(1);
    chapter.mapGraph = "MAP_BG_NOWHERE_OPTIM";
    startBuilding(chapter);
    frames(60);
    // Not even the first report arrives, so a caller that waits for it never shows a page without
    // art.
    EXPECT_THAT(reports, IsEmpty());
    turn([this] { page->dispose(); });
}

TEST_F(MapPageTest, TheTransitionWaitsForBothItsTimeAndThePage)
{
    loadTransition();

    // The end comes at the later of two moments. A page ready at frame 5 still waits for the
    // transition's 60 frames, and one ready at 100 holds it until then.
    for (const auto& [readyAfter, endsAfter] : {std::pair{5, 60}, std::pair{100, 100}}) {
        int ends = 0;
        auto transition = makeOwned<ChapterTransition>(false, Callback<>{this, [&ends] { ++ends; }});
        int age = 0;
        // The limit of 200 keeps a transition that never ends from hanging the test.
        while (ends == 0 && age < 200) {
            ASSERT_TRUE(shows("LOADING_CHAPTER"));
            frames();
            if (++age == readyAfter) {
                transition->pageIsReady();
            }
        }
        EXPECT_NEAR(age, endsAfter, 1);
        // These further frames show that the callback is not called a second time.
        frames(100);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(shows("LOADING_CHAPTER"));
    }
}

TEST_F(MapPageTest, TheTransitionCarriesAPictureThatHadLoadedInItsShape)
{
    loadTransition();
    turn([this] { player().getProfile().updateDataPlayer(person("me", 120, 60)); });
    // The picture needs these frames to load, because the transition is checked as soon as it is
    // created. It is scaled from 120 by 60 to 80 by 40.
    frames(5);
    const auto transition = makeOwned<ChapterTransition>(true, Callback<>{});
    const DisplayObject& picture = *find("LOADING_CHAPTER/avatar_img/player");
    EXPECT_EQ(picture.width(), 80);
    EXPECT_EQ(picture.height(), 40);
}

} // namespace
} // namespace plumwick
