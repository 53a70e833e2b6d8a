/*
 * Goes through the tutorials tap by tap and checks their texts, their pointers and what they leave
 * behind. One parameterised test plays each tutorial of the packed file in five languages; the
 * others meet tutorials on the way through real levels. Both kinds use watch(), which passes the
 * tutorial on screen, inspects and photographs every line, and returns the number of taps.
 */
#include "support/Tutorials.h"

#include "client/controller/CCtrlMapData.h"
#include "client/data/CScoreClient.h"
#include "client/tuto/CTutoData.h"
#include "client/tuto/CTutoManager.h"
#include "framework/resources/CConfigResources.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/PackedFiles.h"
#include "shareddata/values/XmlValues.h"
#include "support/BoardPlayer.h"
#include "support/GameTest.h"

namespace plumwick {
namespace {

// Every shown text fits its field, and none is a bare dictionary key.
void expectReadable(DisplayObject& object)
{
    // Leaves out hidden objects with all that they contain, so texts that wait for a later step
    // are checked once they show.
    if (!object.isShown()) {
        return;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        EXPECT_TRUE(field->fits()) << field->text();
        // An underscore is taken as the mark of a key that found no translation.
        EXPECT_EQ(field->text().find('_'), std::string::npos) << field->text();
    } else if (const Container* container = object.asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            expectReadable(*child);
        }
    }
}

// One tap for each line of a dialogue and one for each popup; other steps take none. A dialogue of
// three lines followed by a popup makes 4.
int tapsToPass(const CTutoData& tuto)
{
    int taps = 0;
    for (const CStepData& step : tuto.steps) {
        if (const auto* dialogue = std::get_if<DialogueData>(&step.data)) {
            taps += static_cast<int>(dialogue->dial.size());
        } else if (step.type == CStepData::POPUP) {
            ++taps;
        }
    }
    return taps;
}

class TutorialsTest : public GameTest {
protected:
    // Passes the tutorial on screen, with a look at each of its lines.
    int watch(const std::string& name)
    {
        // Counts the looks, so that each line gets its own picture name, such as de-badges-1 and
        // de-badges-2.
        int line = 0;
        return passTutorials(*game, [&] {
            expectReadable(app().stage());
            shot(options.language + "-" + name + "-" + std::to_string(++line));
        });
    }

    void expectOver(const std::string& pointer, const std::string& target) const
    {
        // The lookups below need both objects to exist. An ASSERT ends just this helper, not the
        // test that called it.
        ASSERT_TRUE(shows(pointer) && shows(target));
        const Point aim = find(pointer)->stageBounds().centre();
        const Rect bounds = find(target)->stageBounds();
        // The pointer may be off the target's centre by a quarter of its size: 25 either way for a
        // target 100 wide.
        EXPECT_NEAR(aim.x, bounds.centre().x, bounds.width / 4) << target;
        EXPECT_NEAR(aim.y, bounds.centre().y, bounds.height / 4) << target;
    }
};

class EveryTutorialTest : public TutorialsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, so that the language is in place before the test launches the game.
    EveryTutorialTest() { options.language = GetParam(); }
};

TEST_P(EveryTutorialTest, PlaysToItsEndByOneTapForEachLineAndPopup)
{
    launch();
    // Reads the same file as the game, through its own resource list, so a newly added tutorial is
    // tested without a change here.
    const XmlDocument file(app().packedFiles().read(CConfigResources::getInstance().getUrl("tuto.tuto.xml")));
    const std::vector<CTutoData> tutorials = readChildren(file.root(), "tuto", CTutoData::parseXML);
    ASSERT_FALSE(tutorials.empty());

    ::testing::internal::CaptureStderr();
    for (const CTutoData& tuto : tutorials) {
        SCOPED_TRACE(tuto.id);
        EXPECT_NE(CCtrlMapData::getInstance().getLevelById(tuto.levelId), nullptr);
        bool hasEnded = false;
        // Shown directly, without playing up to its level. The callback sets hasEnded, which tells
        // a finished tutorial from one that merely stopped taking taps.
        turn([&] {
            CTutoManager::getInstance().showTuto(tuto.type, tuto.levelId, {this, [&] { hasEnded = true; }},
                                                 tuto.show);
        });
        EXPECT_EQ(watch(tuto.id), tapsToPass(tuto));
        EXPECT_TRUE(hasEnded);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTutorialTest, ::testing::Values("de", "en", "es", "fr", "it"));

TEST_F(TutorialsTest, ANewPlayerIsWalkedToTheFirstHouseAndThroughTheFirstPair)
{
    launch();
    openMap();
    // Taps on until the step that points at the house; expectOver() needs that pointer on screen.
    while (!shows("DIAL_TUTO_MAP_1/bt_empty")) {
        tapTutorialOn(*game);
    }
    expectOver("DIAL_TUTO_MAP_1/bt_empty", "GRID_MAP/level_1");
    watch("first-house");
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");

    await("DIAL_TUTO_INGAME_1");
    tapTutorialOn(*game, [&] { shot("first-pair"); });
    for (const std::string tile : {"tile_0_0", "tile_3_0"}) {
        expectOver("DIAL_TUTO_INGAME_1/bt_empty", tile);
        tapTutorialOn(*game, [&] { shot("first-" + tile); });
    }
    watch("first-pair");
    // The two guided tiles count as two hits, just as if they had been tapped without help.
    EXPECT_EQ(CScoreClient::getInstance().hits, 2);

    BoardPlayer{game}.play({{1, 1}, {2, 1}, {0, 2}, {3, 2}});
    awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
    await("DIAL_TUTO_MAP_2");
    EXPECT_EQ(watch("badges"), 5);
    tap("GRID_MAP/level_2");
    await("POPUP_INTRO_EXTRO");
}

TEST_F(TutorialsTest, TheFirstPairIsJoinedHoweverFastThePlayerTaps)
{
    launch();
    openMap();
    passTutorials(*game);
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    ASSERT_TRUE(waitFor("DIAL_TUTO_INGAME_1"));
    // Taps whatever button is there at each check, without waiting for the line or the tiles to
    // settle, until the dialogue has gone.
    ASSERT_TRUE(waitUntil([&] {
        for (const char* path : {"DIAL_TUTO_INGAME_1/bt_empty", "DIAL_TUTO_INGAME_1/bt_next"}) {
            if (shows(path)) {
                tap(path);
            }
        }
        return !shows("DIAL_TUTO_INGAME_1");
    }));
    BoardPlayer{game}.play({{1, 1}, {2, 1}, {0, 2}, {3, 2}});
    await("POPUP_INTRO_EXTRO");
    EXPECT_TRUE(CScoreClient::getInstance().win);
    // Two hits from the guided pair and four from the moves above: no quick tap was lost or
    // counted twice.
    EXPECT_EQ(CScoreClient::getInstance().hits, 6);
}

TEST_F(TutorialsTest, ASocialPopupFollowsOnlyTheFirstWinOfItsLevel)
{
    launchAfterWinning(11);
    openMap();
    // Plays level 12 twice. The first win must bring the popup, the second must not.
    for (const bool isFirstWin : {true, false}) {
        awaitAndTap("GRID_MAP/level_12");
        awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
        BoardPlayer{game}.playSolution(*CCtrlMapData::getInstance().getLevelByIdStory(12));
        awaitAndTap("POPUP_INTRO_EXTRO/bt_close");
        await("GRID_MAP");
        EXPECT_EQ(shows("POPUP_FB_INCENTIVE"), isFirstWin);
        watch("after-level-12");
        // The next house opens.
        frames(200);
    }
}

TEST_F(TutorialsTest, TheEagleEyeLessonShowsTheHintForFree)
{
    launchAfterWinning(2);
    openMap();
    tap("GRID_MAP/level_3");
    awaitAndTap("POPUP_INTRO_EXTRO/bt_play");
    await("POPUP_TUTO");
    tapTutorialOn(*game, [&] { shot("three-turns"); });

    expectOver("DIAL_TUTO_EAGLE_EYE/bt_empty", "booster_on");
    // Proves that the hint comes from the tap that follows and was not there before.
    EXPECT_FALSE(shows("TILE_BOOSTER_HINT"));
    tapTutorialOn(*game, [&] { shot("eagle-eye"); });
    await("TILE_BOOSTER_HINT");
    EXPECT_EQ(watch("eagle-eye"), 1);
    // The hint has to outlast the lesson, while the score must not record a used booster.
    EXPECT_TRUE(shows("TILE_BOOSTER_HINT"));
    EXPECT_FALSE(CScoreClient::getInstance().useBooster);
}

} // namespace
} // namespace plumwick
