/*
 * Checks what surrounds the levels: the start and its loading bar, the layers and the fit to the
 * screen, spoiled files, the background, settings, credits, resets and the release of pictures.
 * Most tests launch the game, act on it through taps or the application's active state, and look
 * at the display tree or at the messages sent to the platform. Where something must last, they
 * relaunch and look again.
 */
#include "Preloader.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/popup/CPopupCredits.h"
#include "client/event/EventClient.h"
#include "framework/events/CEventManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/Image.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/Json.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <map>

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShellTest : public GameTest {
protected:
    // Runs on a copy of the packed files in which one of them has this content.
    void startWithSpoiled(const std::string& path, const std::string& content)
    {
        namespace fs = std::filesystem;
        // The spoiled file goes into a copy, so the packed files that other tests use stay whole.
        // The directory has to be switched before the restart for the game to read the copy.
        fs::copy(options.dataDirectory, data.path(), fs::copy_options::recursive);
        data.write(path, content);
        options.dataDirectory = data.path();
        restart();
        turn(Preloader::start);
    }

    TempDirectory data;
};

// The pictures that the screen shows now, each at the density it is drawn at.
using Shown = std::map<std::shared_ptr<const Picture>, double>;

// Walks down from the object and collects each bitmap that touches the screen. A hidden child is
// left out with everything below it; the object passed in is not itself tested for being shown.
void addShown(const DisplayObject& object, Shown& shown)
{
    const PixelSize screen = app().stage().screenSize();
    const Rect onScreen{0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (bitmap != nullptr && !bitmap->stageBounds().intersected(onScreen).empty()) {
        // A picture met twice keeps the density of the first time. The map shares ownership of the
        // picture, so that ready() can still ask it after its screen has gone.
        shown.emplace(bitmap->picture(), bitmap->densityUnder(bitmap->stageTransform()));
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) {
            if (child->isShown()) {
                addShown(*child, shown);
            }
        }
    }
}

// Gives the pictures that still hold an image for the density at which they were drawn.
std::vector<std::shared_ptr<const Picture>> ready(const Shown& shown)
{
    std::vector<std::shared_ptr<const Picture>> found;
    for (const auto& [picture, density] : shown) {
        if (picture->hasImageFor(density)) {
            found.push_back(picture);
        }
    }
    return found;
}

TEST_F(ShellTest, TheIntroFillsItsBarAndGivesWayToTheTitleMenuWithinFiftyFiveFrames)
{
    turn(Preloader::start);
    // Held by a shared pointer, so that the bar can still be read after the loading screen has
    // been taken away.
    const auto bar =
        dynamic_cast<Container&>(*find("LOADING_GAME")).child("loadbar.loadbar_mask").shared_from_this();
    double progress = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            // exchange() stores the new scale and returns the old one, so the bar may not shrink:
            // a step from 0.2 to 0.5 compares 0.5 with 0.2 and leaves 0.5 for the next frame.
            EXPECT_GE(bar->scaleX(), std::exchange(progress, bar->scaleX()));
            return shows("LAYER_MENU/MENU");
        },
        55));
    EXPECT_DOUBLE_EQ(progress, 1);
    EXPECT_FALSE(shows("splashscreen"));
    EXPECT_FALSE(shows("GRID_MAP"));
    EXPECT_EQ(textOf("bt_play/txt"), "Play");
    EXPECT_THAT(sentNames("sound"), ElementsAre("zic_map_1"));
    EXPECT_TRUE(savedFile()["data"].contains("profile"));

    std::string order;
    // Children are listed from back to front, so this also fixes which layer covers which.
    for (const auto& layer : find("LAYER_BASE")->parent()->children()) {
        order += layer->name().substr(std::string_view("LAYER_").size()) + " ";
    }
    EXPECT_EQ(order, "BASE MAP GAME GUI MENU POPUP TUTO LOADING ERROR CONSOLE MASK ");
}

TEST_F(ShellTest, TheDesignSurfaceFillsTheWidthAndIsCentredOnTheHeight)
{
    // The offsets are those of a surface of 675 by 900, scaled to the width. At 540 the scale is
    // 0.8 and the height 720, which leaves (960 - 720) / 2 = 120 above. At 900 the height is 1200,
    // so 100 is cut off at the top. Fractions are dropped towards zero: 53.3 becomes 53 and -50.7
    // becomes -50.
    const std::vector<std::pair<PixelSize, double>> cases{
        {{540, 960}, 120}, {{640, 960}, 53}, {{750, 1000}, 0}, {{900, 1000}, -100}, {{901, 1100}, -50}};
    for (const auto& [size, offset] : cases) {
        options.screenSize = size;
        relaunch();
        EXPECT_EQ(find("MENU")->localToStage({0, 0}), (Point{0, offset})) << size.width;
        EXPECT_DOUBLE_EQ(find("MENU")->localToStage({675, 0}).x, size.width);
    }
}

TEST_F(ShellTest, TheGameEndsWithAClearLineWithoutItsResourceList)
{
    // Capturing has to begin before the start, which is when the message may be written.
    testing::internal::CaptureStderr();
    startWithSpoiled("resource/master/locale/en/resource.xml", "<data><resources>");
    frames(60);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot start without its resource list"));
    EXPECT_EQ(app().exitStatus(), 1);
}

TEST_F(ShellTest, AnyOtherSpoiledFileIsNamedAndTheGameGoesOn)
{
    testing::internal::CaptureStderr();
    startWithSpoiled("resource/master/resource/tips/tips.xml", "<tips");
    EXPECT_TRUE(waitFor("MENU"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("tips.xml"));
}

TEST_F(ShellTest, InTheBackgroundNothingMovesAndTheMusicGoesOnFromWhereItPaused)
{
    launch();
    // Takes the messages of the launch, so that those read further down come from the return to
    // the foreground alone.
    sent("sound");
    app().setActive(false);
    // Draws the current state once, so that a later need to draw could only come from something
    // that moved in the background.
    game->screenshot();
    frames(300);
    EXPECT_FALSE(app().stage().needsDrawing());

    app().setActive(true);
    const auto sounds = sent("sound");
    ASSERT_EQ(sounds.size(), 1U);
    // The tune is sent again with its position, in which the 300 frames spent in the background
    // must not be counted.
    EXPECT_NEAR(parseJson(sounds[0].details)->at("position").get<double>(), 1000, 100);
}

TEST_F(ShellTest, AGameThatStartsInTheBackgroundWaitsThereAndHasMusicAfterwards)
{
    turn(Preloader::start);
    app().setActive(false);
    frames(100);
    EXPECT_FALSE(shows("MENU"));

    app().setActive(true);
    await("MENU");
    EXPECT_THAT(sentNames("sound"), ElementsAre("zic_map_1"));
    app().setActive(false);
    // Names already read are not reported again, so an empty list means that going to the
    // background started no sound.
    EXPECT_THAT(sentNames("sound"), testing::IsEmpty());
}

TEST_F(ShellTest, TheSoundSwitchesAreKeptAfterARestart)
{
    launch();
    tap("MENU/bt_settings");
    // The music is switched once and so ends up off; the sounds are switched twice and end up on.
    // After the relaunch the two must differ.
    awaitAndTap("bt_musics/bt_scroll");
    tap("bt_sounds/bt_scroll");
    tap("bt_sounds/bt_scroll");

    relaunch();
    EXPECT_EQ(parseJson(sent("sound").at(0).details)->at("volume"), 0);
    tap("MENU/bt_settings");
    await("POPUP_SETTINGS");
    EXPECT_TRUE(shows("bt_musics/txt_off"));
    EXPECT_TRUE(shows("bt_sounds/txt_on"));
    EXPECT_FALSE(shows("bt_back_menu") || shows("bt_disconnect"));
}

TEST_F(ShellTest, TheCreditsTakeThePlaceOfTheSettingsAndTheHelpPageOpensInThePlayersLanguage)
{
    options.language = "de";
    options.configuration["supportHost"] = "https://help.example";
    relaunch();
    tap("MENU/bt_settings");
    awaitAndTap("bt_credit");
    EXPECT_FALSE(shows("POPUP_SETTINGS"));
    awaitAndTap("POPUP_CREDITS/bt_close");
    // The button belongs to the settings, so this tap also shows that they came back when the
    // credits closed.
    tap("bt_faq");
    EXPECT_THAT(sentNames("url"), ElementsAre("https://help.example/faq/pwk?culture=de"));

    tap("POPUP_SETTINGS/bt_close");
    EXPECT_EQ(dynamic_cast<Container&>(*find("LAYER_POPUP")).childCount(), 0);
    // In this sample, runs of 4, 2 and 5 line breaks become 2, 1 and 3, and a tab becomes 2.
    EXPECT_EQ(CPopupCredits::tidyLineBreaks("A\n\n\n\nB\n\nC\n\n\n\n\nD\tE"), "A\n\nB\nC\n\n\nD\n\nE");
}

TEST_F(ShellTest, TheDevelopmentResetForgetsAllProgressAndClosesTheGame)
{
    options.developmentContext = true;
    launchAfterWinning(3);
    // Makes sure that there is progress to forget, or the check after the relaunch would prove
    // nothing.
    ASSERT_EQ(CCtrlMyData::getInstance().getMyidStory(), 4);
    tap("MENU/bt_settings");
    await("POPUP_SETTINGS");
    EXPECT_EQ(textOf("bt_credit/txt"), "RESET");
    tap("bt_credit");
    EXPECT_TRUE(shows("POPUP_WAITING"));
    frames(15);
    EXPECT_EQ(app().exitStatus(), 0);

    relaunch();
    EXPECT_EQ(CCtrlMyData::getInstance().getMyidStory(), 1);
}

TEST_F(ShellTest, ADeletedSaveStartsThePlayerAfreshOnANewMap)
{
    launchAfterWinning(20);
    // Unlike the development reset, this leaves the game running: it goes back to the title menu
    // by itself.
    turn([] { CEventManager::getInstance().dispatch(EventClient::DELETE_SAVE); });
    frames(30);
    EXPECT_EQ(CCtrlMyData::getInstance().getMyidStory(), 1);
    EXPECT_TRUE(shows("LAYER_MENU/MENU"));

    openMap();
    EXPECT_TRUE(shows("MAP_BG_1"));
    EXPECT_EQ(textOf("gui_medals/txt"), "0/45");
    // Shows that the old progress is gone from the disk too, and not just from memory.
    relaunch();
    EXPECT_EQ(CCtrlMyData::getInstance().getMyidStory(), 1);
}

TEST_F(ShellTest, TheTitleMenuLeavesNoPicturesBehindOnceTwoScreensHaveFollowed)
{
    Shown menu;
    Shown later;
    // Sorts the pictures of every drawn frame by whether the title menu was on screen, so that
    // pictures seen for just a moment are counted as well.
    game->setFrameWatcher([&] {
        if (app().stage().needsDrawing()) {
            game->draw();
            addShown(app().stage(), shows("LAYER_MENU/MENU") ? menu : later);
        }
    });
    const CampaignPlayer player{game};
    launch();
    player.enterLevel(1);
    player.reachMap();

    // Pictures that later screens also use may rightly stay loaded, so they are taken out. The
    // size check then keeps the test from passing on an empty list.
    std::erase_if(menu, [&](const auto& entry) { return later.contains(entry.first); });
    ASSERT_GT(menu.size(), 5U);
    EXPECT_THAT(ready(menu), testing::IsEmpty());
}

} // namespace
} // namespace plumwick
