/*
 * Checks what the display tree draws, by reading pixels and by counting the work done.
 * RendererTest runs its tests with both renderers and compares painting only the changes with
 * drawing everything anew. The other tests render the stage into images in memory, with painters
 * that count areas or note widths, to show that hidden drawings are left out and that screens are
 * readied ahead of their showing. Most scenes are built from markup by show and then altered step
 * by step, so the state left by one change is where the next begins.
 */
#include "MovieTest.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ScreenPreparation.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/graphics/ImagePainter.h"
#include "runtime/graphics/Picture.h"
#include "runtime/graphics/RegionPainter.h"
#include "runtime/platform/ImageCodec.h"
#include "support/SamePicture.h"

#include <algorithm>

namespace plumwick {
namespace {

using DrawingTest = MovieTest;

// Both the SDL variable and the game's own option must name the same renderer. They are set in the
// constructor, which runs before a test launches the game, and the variable is removed afterwards
// so that later tests do not inherit it.
class RendererTest : public MovieTest, public testing::WithParamInterface<const char*> {
protected:
    RendererTest()
    {
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        options.renderer = std::string_view(GetParam()) == "software" ? Options::Renderer::SOFTWARE
                                                                      : Options::Renderer::OPENGL;
    }
    ~RendererTest() override { unsetenv("SDL_RENDER_DRIVER"); }
};

INSTANTIATE_TEST_SUITE_P(Both, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

// Packs red, green and blue as 0xRRGGBB and drops alpha, so red pixels read as 0xFF0000.
Colour colourAt(const Image& image, int x, int y)
{
    const Pixel& pixel = image.at(x, y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

// The smallest rectangle around the pixels of exactly this colour, empty if there are none. Pixels
// at (2, 3) and (5, 3) give x 2, y 3, width 4, height 1. Blended edge pixels have another colour
// and do not count.
Rect extentOf(const Image& image, Colour colour)
{
    Rect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            extent = colourAt(image, x, y) == colour ? extent.united({1.0 * x, 1.0 * y, 1, 1}) : extent;
        }
    }
    return extent;
}

// Red on the left, blue on the right.
Image twoColours()
{
    Image image(40, 20);
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        image.pixels()[i] = i % 40 < 20 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
    }
    return image;
}

TEST_P(RendererTest, TheScreenAndASnapshotShowTextButtonMaskRotationAndFilters)
{
    const auto clip = show(R"(<clip name="MAIN">
        <box width="400" height="400" colour="#ffffff"/>
        <text x="10" y="10" width="200" height="80" size="60" value="HH" colour="#ff00ff" outline="#00ffff" outlineWidth="5"/>
        <button x="250" y="10"><box width="80" height="80" colour="#008000"/></button>
        <clip y="100" mask="0 0 50 50"><box width="90" height="90" colour="#123456"/></clip>
        <box x="100" y="100" width="50" height="50" colour="#ff0000"><matrix values="0 0 0 0 0  1 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/></box>
        <box x="200" y="100" width="50" height="50" colour="#ffff00"><shadow angle="0" distance="20" blur="0"/></box>
        <box x="300" y="100" width="50" height="50" colour="#ffff00"><glow colour="#0000ff" blur="8" strength="9"/></box>
        <box x="200" y="200" width="50" height="50"><blur amount="10"/></box></clip>)");
    // The picture goes through the PNG encoder and decoder, so the colours checked below have
    // survived both.
    const auto picture = makeRef<Bitmap>(Picture::decode(app().platform().images.encodePng(twoColours())));
    picture->setPosition(100, 300);
    // A quarter turn about (100, 300) makes the 40 by 20 picture cover x 80 to 100 and y 300 to
    // 340. Its left half, the red one, comes to lie on top, which is why y 310 is red and y 330
    // blue.
    picture->setRotation(90);
    clip->addChild(picture);

    std::vector<Image> images;
    // The screen and the snapshot take different ways to an image, and both must pass the same
    // checks.
    images.push_back(game->screenshot());
    images.push_back(clip->snapshot({400, 400}));
    for (const Image& image : images) {
        const Rect letters = extentOf(image, 0xFF00FF);
        const Rect outline = extentOf(image, 0x00FFFF);
        // The letters are centred in their field: 10 + 200 / 2 = 110 across and 10 + 80 / 2 = 50
        // down.
        EXPECT_NEAR(letters.centre().x, 110, 2);
        EXPECT_NEAR(letters.centre().y, 50, 2);
        // The outline is 5 wide and has to reach that far above and below the letters; the
        // tolerance allows for smoothed edges.
        EXPECT_NEAR(letters.y - outline.y, 5, 1.5);
        EXPECT_NEAR(outline.bottom() - letters.bottom(), 5, 1.5);
        EXPECT_EQ(extentOf(image, 0x008000), (Rect{250, 10, 80, 80}));
        // The mask cuts the box of 90 by 90 down to 50 by 50.
        EXPECT_EQ(extentOf(image, 0x123456), (Rect{0, 100, 50, 50}));
        EXPECT_EQ(colourAt(image, 90, 310), 0xFF0000U);
        EXPECT_EQ(colourAt(image, 90, 330), 0x0000FFU);
        // The second row of the matrix makes green out of the old red, and the other colour rows
        // give 0, so the red box turns green.
        EXPECT_EQ(colourAt(image, 125, 125), 0x00FF00U);
        // The shadow falls 20 to the right, over x 220 to 270. The box ends at 250, so at 260 only
        // the shadow shows, unblurred and black.
        EXPECT_EQ(colourAt(image, 260, 125), BLACK);
        // Two pixels left of the box there is only the glow, strong enough to give its full
        // colour.
        EXPECT_EQ(colourAt(image, 298, 125), 0x0000FFU);
        // On the edge of the blurred box the white behind and the box mix about half and half, so
        // red lies near the middle of its range.
        EXPECT_NEAR(image.at(200, 225)[0], 120, 20);
    }
}

// The pieces of a sliced panel meet at half pixels wherever the panel does. What lies over one cuts it into
// parts, each clipped, and the column where it meets the next must still be covered by one of the two.
TEST_P(RendererTest, DrawingsThatMeetAtAHalfPixelLeaveNoCrackWhereSomethingAboveCutsThem)
{
    show(R"(<clip name="MAIN">
        <box width="400" height="400" colour="#000000"/>
        <box x="0.5" y="0.5" width="100" height="300" colour="#ffffff"/>
        <box x="100.5" y="0.5" width="100" height="300" colour="#ffffff"/>
        <box x="0.5" y="100.5" width="100" height="300" colour="#ffffff"/>
        <box x="140" y="100" width="60" height="60" colour="#ff0000"/>
        <box x="40" y="200" width="40" height="40" colour="#ff0000"/></clip>)");
    const Image screen = game->screenshot();
    // Row 50 has nothing lying over it, 130 runs through the red box on the right and 220 through
    // the one on the left. The white boxes meet at x 100.5, so column 100 belongs half to each.
    for (const int y : {50, 130, 220}) {
        for (const int x : {100, 99}) {
            EXPECT_EQ(colourAt(screen, x, y), 0xFFFFFFU) << "at " << x << ", " << y;
        }
    }
    // Here the lower box begins at y 100.5, in the very row where the red box on the right starts
    // to cut.
    EXPECT_EQ(colourAt(screen, 100, 100), 0xFFFFFFU);
}

// Each change is painted as the window program paints it, only where it changed, and compared with the stage
// drawn anew. Whatever the cache missed would show as a difference.
TEST_P(RendererTest, ACachedContainerPaintsEveryKindOfChangeAsDrawingAllWould)
{
    const auto clip = show(R"(<clip name="MAIN">
        <box width="400" height="400" colour="#ffffff"/>
        <box name="moved" x="10" y="10" width="60" height="40" colour="#ff0000"/>
        <box name="turned" x="150" y="40" width="60" height="30" colour="#00aa00"/>
        <box name="glowing" x="250" y="30" width="50" height="50" colour="#ffff00"><glow colour="#0000ff" blur="8" strength="9"/></box>
        <box name="fading" x="20" y="300" width="80" height="60" colour="#123456"/>
        <box name="removed" x="300" y="300" width="70" height="70" colour="#aa00aa"/>
        <text name="label" x="20" y="120" width="300" height="60" size="40" value="Plums" colour="#ff00ff" outline="#00ffff" outlineWidth="4"/>
        <clip name="inner" x="200" y="200"><box name="deep" width="40" height="40" colour="#884400"/></clip></clip>)");
    clip->setCacheAsBitmap(true);
    // A cached container inside a cached one: a change deep inside has to reach both caches.
    clip->find<Container>("inner")->setCacheAsBitmap(true);
    const auto mask = makeRef<Shape>();
    mask->addRect({0, 0, 40, 20}, BLACK);
    mask->setPosition(20, 300);
    clip->addChild(mask);
    // The mask lies over the top left 40 by 20 of the fading box. Moved to y 330 later, it shows a
    // part 30 pixels further down, although the box itself has not changed.
    clip->child("fading").setMask(mask);
    // Blown up far beyond the screen, half seen through, as the light behind a won level is.
    Image speckled(40, 20);
    // Steps of 97 modulo 256 give neighbours very different shades, 0, 97, 194, 35 and so on, so a
    // picture sampled slightly out of place would show.
    for (std::size_t i = 0; i < speckled.pixels().size(); ++i) {
        const auto shade = static_cast<std::uint8_t>(i * 97 % 256);
        speckled.pixels()[i] = {shade, static_cast<std::uint8_t>(255 - shade), 128, 255};
    }
    const auto light = makeRef<Bitmap>(std::make_shared<Picture>(std::move(speckled)));
    // Scaled by 40, the picture is 1600 by 800 and reaches from (-500, -100) to (1100, 700). It
    // lies half transparent over the whole scene, so each change beneath it needs that part of it
    // painted again.
    light->setScale(40);
    light->setPosition(-500, -100);
    light->setAlpha(0.3);
    clip->addChild(light);

    SamePicture picture(*game);
    picture.check("at first");
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a move", [&] { clip->child("moved").setPosition(90.5, 60.25); }},
        {"a turn", [&] { clip->child("turned").setRotation(33); }},
        {"a filter", [&] { clip->child("glowing").setFilters({BlurFilter{.blurX = 12, .blurY = 12}}); }},
        {"a moved mask", [&] { mask->setY(330); }},
        {"a text", [&] { clip->text("label").setText("Plumwick cats"); }},
        {"a colour", [&] { clip->text("label").setColour(0x0000FF); }},
        {"an alpha", [&] { clip->child("fading").setAlpha(0.4); }},
        {"a removal", [&] { clip->child("removed").removeFromParent(); }},
        {"a child of a cached child", [&] { clip->child("inner.deep").setPosition(80, 50); }},
        {"a hidden child", [&] { clip->child("moved").setVisible(false); }},
        {"a moved cached child", [&] { clip->child("inner").setX(20); }},
    };
    // The changes add up, and each is checked before the next, so the name reported belongs to the
    // change that first went wrong.
    for (const auto& [name, change] : changes) {
        turn(change);
        // The yardstick of the benchmarks is drawn between paintings.
        game->drawFloor();
        picture.check(name);
    }
    EXPECT_EQ(picture.firstDifference(), "");
}

// A painting of changes passes over what is as it was and lies outside the damage. Each change here leaves
// something in place that must still be painted again, or noted again where it now lies.
TEST_P(RendererTest, WhatAPaintingPassesOverIsOnlyWhatDidNotChange)
{
    const auto clip = show(R"(<clip name="MAIN">
        <box width="400" height="400" colour="#ffffff"/>
        <clip name="group" x="20" y="20">
            <box width="40" height="40" colour="#ff0000"/>
            <clip name="nest" x="50"><box name="deep" width="30" height="30" colour="#00aa00"/></clip>
            <box name="later" x="200" y="150" width="20" height="20" colour="#ff8800"/></clip>
        <clip name="cut" x="220" y="20"><box width="120" height="60" colour="#0000ff"/></clip>
        <box name="masked" x="40" y="250" width="100" height="100" colour="#884400"/>
        <box name="aside" x="320" y="320" width="40" height="40" colour="#aa00aa"/></clip>)");
    auto& group = clip->child("group");
    // Hidden before the first painting. When shown it appears at (220, 170), away from the rest of
    // its group, so the area painted before does not tell where it lies.
    clip->child("group.later").setVisible(false);
    const auto firstMask = makeRef<Shape>();
    firstMask->addRect({0, 0, 50, 50}, 0x00FFFF);
    firstMask->setPosition(20, 230);
    const auto secondMask = makeRef<Shape>();
    secondMask->addRect({0, 0, 30, 80}, 0xFFFF00);
    secondMask->setPosition(100, 260);
    // Until a change sets them as masks, both shapes are ordinary children of the clip.
    clip->addChild(firstMask);
    clip->addChild(secondMask);

    SamePicture picture(*game);
    picture.check("at first");
    // The order is part of the test. The nest moves to x 10 while its group is hidden and there is
    // nothing to paint, so the painting that shows the group again must find it in its new place.
    // Later the group changes parents and takes its contents along.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a child shown away from the rest", [&] { clip->child("group.later").setVisible(true); }},
        {"a moved group", [&] { group.setX(60); }},
        {"a change deep inside", [&] { clip->child("group.nest.deep").setY(40); }},
        {"a group faded out", [&] { group.setAlpha(0); }},
        {"and in again", [&] { group.setAlpha(1); }},
        {"a group hidden", [&] { group.setVisible(false); }},
        {"a change inside it while hidden", [&] { clip->child("group.nest").setX(10); }},
        {"the group shown", [&] { group.setVisible(true); }},
        {"a narrower cut",
         [&] {
             // The box inside stays as it is; only the clip shrinks. The strip from x 270 to 340
             // must be painted again with what lies behind it.
             clip->find<Container>("cut")->setClipRect(Rect{0, 0, 50, 60});
         }},
        {"a child taken to another parent",
         [&] { clip->find<Container>("cut")->addChild(group.shared_from_this()); }},
        {"a mask", [&] { clip->child("masked").setMask(firstMask); }},
        {"another mask", [&] { clip->child("masked").setMask(secondMask); }},
        {"a change aside", [&] { clip->child("aside").setX(300); }},
    };
    for (const auto& [name, change] : changes) {
        turn(change);
        picture.check(name);
    }
    EXPECT_EQ(picture.firstDifference(), "");
}

// The seed shifts the pattern, so pictures with different seeds differ in their pixels and one
// cannot pass for another.
std::shared_ptr<const Picture> speckledPicture(int seed)
{
    Image image(40, 20);
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        // Premultiplied, as pictures are.
        const int alpha = i % 7 == 0 ? 255 : 160;
        // Scales a channel by alpha so that it never exceeds it: the third pixel with seed 0 has
        // 194 and alpha 160, which gives 194 * 160 / 255 = 121.
        const auto channel = [&](std::size_t value) {
            return static_cast<std::uint8_t>(value % 256 * alpha / 255);
        };
        image.pixels()[i] = {channel(i * 97 + seed), channel(255 - (i * 97 + seed) % 256), channel(128),
                             static_cast<std::uint8_t>(alpha)};
    }
    return std::make_shared<Picture>(std::move(image));
}

// Something moves in every frame over layers that do not, so that the painting keeps what lies beneath it;
// then each change beneath must show through, as must what the moving part leaves.
TEST_P(RendererTest, WhatLiesBeneathSomethingThatMovesShowsEachOfItsChanges)
{
    const auto clip = show(R"(<clip name="MAIN">
        <box width="400" height="400" colour="#ffffff"/>
        <box name="below" x="30" y="40" width="200" height="150" colour="#2040c0"/>
        <box name="dim" x="10" y="20" width="300" height="250" colour="#000000"/></clip>)");
    clip->child("dim").setAlpha(0.4);
    auto layer = makeRef<Bitmap>(speckledPicture(0));
    layer->stretch({0, 0, 240, 180}, std::nullopt);
    layer->setPosition(20, 30);
    layer->setAlpha(0.7);
    // Index 2 puts the layer above the box named below and under the one that dims, so it is seen
    // through a half transparent cover and lets the box beneath shine through.
    clip->addChildAt(layer, 2);
    const auto mover = makeRef<Bitmap>(speckledPicture(50));
    mover->setScale(2);
    // Turned, the moving part has slanted edges, so its bounds hold corners where what lies
    // beneath stays visible.
    mover->setRotation(20);
    clip->addChild(mover);

    SamePicture picture(*game);
    picture.check("at first");
    const auto addedBeneath = makeRef<Shape>();
    addedBeneath->addRect({0, 0, 60, 60}, 0xFF8800);
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a layer beneath faded", [&] { layer->setAlpha(0.4); }},
        {"a layer beneath moved a fraction of a pixel", [&] { layer->setX(20.4); }},
        {"another picture beneath",
         [&] {
             // The variable is captured by reference and now holds the new bitmap, so the old one
             // must leave its parent first. Index 2 restores the same depth.
             layer->removeFromParent();
             layer = makeRef<Bitmap>(speckledPicture(120));
             layer->stretch({0, 0, 240, 180}, std::nullopt);
             layer->setPosition(20.4, 30);
             clip->addChildAt(layer, 2);
         }},
        {"a box beneath recoloured", [&] { clip->child("below").setAlpha(0.5); }},
        {"something added beneath", [&] { clip->addChildAt(addedBeneath, 1); }},
        {"and taken away", [&] { addedBeneath->removeFromParent(); }},
        {"what dims it gone", [&] { clip->child("dim").removeFromParent(); }},
    };
    double x = 0;
    // Steps of 13 across and 6.5 down put the part on half pixels every other time. Seven changes
    // with four moves each take it from (40, 60) to (404, 242).
    const auto move = [&] {
        x += 13;
        mover->setPosition(40 + x, 60 + x / 2);
    };
    for (const auto& [name, change] : changes) {
        // A few frames of the moving part alone, so that what lies beneath it is kept.
        for (int alone = 0; alone < 3; ++alone) {
            turn(move);
            picture.check(name + ", before");
        }
        // The change beneath and the move fall in the same turn, so a single painting has to deal
        // with both.
        turn([&] {
            change();
            move();
        });
        picture.check(name);
    }
    EXPECT_EQ(picture.firstDifference(), "");
}

// Passing over what did not change must not pass over a round: a picture on show stays drawn in each.
TEST_F(DrawingTest, APictureOnShowCountsAsDrawnInEveryRound)
{
    const auto clip = show(R"(<clip name="MAIN"><box width="400" height="400" colour="#ffffff"/>
        <box name="aside" x="300" y="300" width="40" height="40" colour="#aa00aa"/></clip>)");
    const Image pixels = twoColours();
    // This picture can make its image again on demand: for a level it returns a function that
    // produces the pixels. That lets its copies be forgotten.
    const auto picture = std::make_shared<Picture>(pixels.rect(), 1,
                                                   [](int /*level*/) { return [] { return twoColours(); }; });
    clip->addChild(makeRef<Bitmap>(picture));
    game->paint();
    for (int round = 0; round < 3; ++round) {
        // Forgets copies not drawn since the round before. If the first painting is in round 5,
        // the pass in round 7 drops what was last drawn before 6, so the painting of round 6 must
        // have counted the picture although it lay outside the damage.
        picture->forgetCopiesDrawnBefore(Picture::round() - 1);
        Picture::beginRound();
        // Only the box in the far corner moves, so the picture at the top left is passed over.
        turn([&] { clip->child("aside").setX(300 - round); });
        game->paint();
    }
    picture->forgetCopiesDrawnBefore(Picture::round() - 1);
    EXPECT_TRUE(picture->hasImageFor(1));
}

// Counts the pixels that the pictures it paints cover within their clips.
struct CountingPainter : ImagePainter {
    using ImagePainter::ImagePainter;
    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override
    {
        // Counts the area in pixels of the target, after the transform and within the clip.
        // Overlapping pictures count twice, which is how painting hidden parts shows up. Plain
        // fills are not counted.
        painted += brush.transform.map(area).intersected(brush.clip).area();
        ImagePainter::drawImage(image, source, area, brush);
    }
    double painted = 0;
};

TEST_F(DrawingTest, LeavingOutWhatIsHiddenChangesNoPixelAndSavesMany)
{
    const auto clip = show(R"(<clip name="MAIN">
        <box x="30.4" y="20.7" width="200" height="100" colour="#00ff00"/>
        <box y="130" width="200" height="60" alpha="0.5"/> <box x="300" width="80" height="80" rotation="30"/>
        <clip x="250" y="120" mask="0 0 60 60"><box width="150" height="80"/></clip></clip>)");
    Image holed = twoColours();
    // One transparent pixel: what lies beneath this picture may not be left out there, or the two
    // images would differ.
    holed.at(30, 10) = {};
    // Each picture goes in at index 0, so the second, ten times as large and 400 by 200, ends up
    // beneath the one with the hole, and both lie under the boxes.
    for (const auto& [image, scale] : {std::pair(&holed, 4.0), std::pair<Image*, double>(nullptr, 10.0)}) {
        const auto bitmap =
            makeRef<Bitmap>(std::make_shared<Picture>(image != nullptr ? std::move(*image) : twoColours()));
        bitmap->setScale(scale);
        bitmap->setX(image != nullptr ? 240 : 0);
        clip->addChildAt(bitmap, 0);
    }

    Image everything(400, 200);
    Image visible(400, 200);
    CountingPainter direct(everything);
    CountingPainter culled(visible);
    DrawList list(culled);
    // The same stage is rendered twice, once straight into an image and once through the list,
    // which must be flushed before the images are compared.
    app().stage().render(direct, {});
    app().stage().render(list, {});
    list.flush();
    EXPECT_TRUE(everything.pixels() == visible.pixels());
    // The green box holds 199 by 99 whole pixels, 19701 in all, so it cannot reach this bound
    // alone; another cover, such as the masked 60 by 60 box, has to save some too.
    EXPECT_LT(culled.painted, direct.painted - 20000);
}

// A screen built off the stage, to be shown in a layer that doubles its size.
struct OffStageScreen {
    Ref<Container> layer = makeRef<Container>();
    Ref<Container> screen = makeRef<Container>();
    Ref<TextField> title = makeRef<TextField>(200, 40);
    std::vector<std::shared_ptr<const Picture>> pictures;
    int decodings = 0;

    OffStageScreen()
    {
        layer->setScale(2);
        // Only the layer is on the stage. The screen stays without a parent, so nothing but a
        // preparation can know the scale of 2 at which it will be shown.
        app().stage().addChild(layer);
        for (int i = 0; i < 3; ++i) {
            // The count goes up when the picture asks for its pixels, not when they are made. The
            // inner function captures only the level, so it touches nothing of this struct when it
            // runs on another thread. The outer one captures this, so the struct has to outlive
            // its pictures.
            pictures.push_back(std::make_shared<Picture>(Rect{0, 0, 300, 200}, 2.0, [this](int level) {
                ++decodings;
                return [level] { return level == 0 ? twoColours() : twoColours().halved(); };
            }));
            screen->addChild(makeRef<Bitmap>(pictures.back()));
        }
        title->setText("Plums");
        screen->addChild(title);
    }

    bool isDecodedAsShown() const
    {
        // 2 is the scale of the layer, at which the pictures would be drawn.
        return std::all_of(pictures.begin(), pictures.end(),
                           [](const auto& picture) { return picture->hasImageFor(2); });
    }
};

// Painting changes cuts every drawing to the changed rectangles. Within a small one, what covers half of it
// counts though it is small; within a large one, so does a cover as small as a tile's face on the fullest
// board at the smallest screen.
TEST_F(DrawingTest, WithinChangesWhatIsCoveredIsLeftOutToo)
{
    struct Case {
        std::string covers;
        Rect change;
        double leftOut;
    };
    const std::string box = R"(<box width="50" height="50" colour="#00ff00")";
    // In the first case the change lies wholly inside the cover, so all 80 * 60 = 4800 pixels of
    // the picture beneath can be left out. In the second the two small boxes hide 5000 of 80000.
    for (const Case& each :
         {Case{R"(<box x="100" y="50" width="100" height="80" colour="#00ff00"/>)",
               {110, 60, 80, 60},
               80 * 60},
          Case{box + R"( x="20" y="20"/>)" + box + R"( x="200" y="100"/>)", {0, 0, 400, 200}, 2 * 50 * 50}}) {
        SCOPED_TRACE(each.covers);
        // The stage still holds the scene of the case before, whose picture would be counted too.
        app().stage().removeChildren();
        show(R"(<clip name="MAIN">)" + each.covers + "</clip>");
        const auto under = makeRef<Bitmap>(std::make_shared<Picture>(twoColours()));
        // Ten times 40 by 20 fills the whole 400 by 200 image, so a changed rectangle has the
        // picture beneath all of it.
        under->setScale(10);
        app().stage().addChildAt(under, 0);
        const Damage damage(each.change);

        Image direct(400, 200);
        Image listed(400, 200);
        CountingPainter directly(direct);
        CountingPainter throughList(listed);
        RegionPainter directParts(directly, damage);
        DrawList list(throughList);
        // Here the region cuts the drawings first and the list receives the parts, so hiding is
        // decided within the changed rectangles.
        RegionPainter listedParts(list, damage);
        app().stage().render(directParts, {}, &damage);
        app().stage().render(listedParts, {}, &damage);
        list.flush();
        EXPECT_TRUE(direct.pixels() == listed.pixels());
        // The covers are fills and the count takes only pictures, so drawn directly the picture
        // beneath accounts for exactly the changed area.
        EXPECT_EQ(directly.painted, damage.area());
        EXPECT_EQ(throughList.painted, damage.area() - each.leftOut);
    }
}

TEST_F(DrawingTest, AScreenIsReadiedOverLaterFramesSoThatShowingItDecodesNothing)
{
    for (const bool draws : {true, false}) {
        SCOPED_TRACE(draws ? "drawing every frame" : "never drawing");
        OffStageScreen offStage;
        // Stays -1 until the callback stores the frame in which it was called.
        int readyAt = -1;
        // Built only to be readied: nothing else holds it.
        auto onlyReadied = makeRef<Container>();
        const std::weak_ptr<Container> readiedCopy = onlyReadied;
        const auto preparation = makeOwned<ScreenPreparation>(
            std::vector<ScreenPreparation::Part>{{offStage.screen, offStage.layer},
                                                 {std::move(onlyReadied), offStage.layer}},
            Callback<>{this, [&] { readyAt = game->frameCount(); }});
        // The test has given its reference away, so the preparation is what keeps this container
        // alive.
        EXPECT_FALSE(readiedCopy.expired());
        const int start = game->frameCount();
        EXPECT_FALSE(preparation->isReady());
        ASSERT_TRUE(waitUntil(
            [&] {
                // The preparation must finish both with a drawing in each frame and without one,
                // as when the window is not painted.
                if (draws) {
                    game->paint();
                }
                return readyAt >= 0;
            },
            10));
        EXPECT_GT(readyAt, start);
        EXPECT_TRUE(preparation->isReady());
        // Once ready, the preparation lets go of its parts, so a container that nobody else holds
        // is gone.
        EXPECT_TRUE(readiedCopy.expired());
        EXPECT_TRUE(offStage.isDecodedAsShown());
        // Three pictures, each asked for its pixels once.
        EXPECT_EQ(offStage.decodings, 3);
        const Image& decoded = offStage.pictures[0]->imageFor(2);
        // Without a drawing, only the decoding threads can have made it, as they do for the game's own
        // painter.
        EXPECT_TRUE(decoded.texture() != nullptr || !draws);

        // Now the screen is shown at the scale it was readied for; a fourth decoding here would
        // mean the work had been done for another size.
        offStage.layer->addChild(offStage.screen);
        game->draw();
        EXPECT_EQ(offStage.decodings, 3);
        offStage.layer->removeFromParent();
    }
}

// Paints nothing, and notes how wide each image it is given is.
struct WidthNotingPainter : Painter {
    void drawImage(const Image& image, const Rect& /*source*/, const Rect& /*area*/,
                   const Brush& /*brush*/) override
    {
        // The width of the image tells at which size the text was lettered, whatever the transform
        // it is drawn with.
        widths.push_back(image.width());
    }
    void fill(const Rect& /*area*/, const Brush& /*brush*/) override {}
    std::vector<int> widths;
};

// As the title of a card that zooms in: faded out at first, twice as large halfway, then at rest.
TEST_F(DrawingTest, ATitleThatAMotionBringsInIsLetteredAheadOnceAtTheLargestSizeItReaches)
{
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed while it is readied" : "readied");
        const auto clip = show(R"(<motion name="zoom" length="5" pivot="0 0">
            <key at="1" scale="1" alpha="0"/><key at="3" scale="2" alpha="1"/><key at="5" scale="1"/></motion>
            <clip name="MAIN"><text name="t" width="300" height="60" size="30" motion="zoom"/></clip>)");
        clip->removeFromParent();
        TextField& title = clip->text("t");
        title.setText("Plums");
        // The reach is the largest scale the motion still has ahead, here 2 from the middle key.
        // The lettering is made for that size.
        EXPECT_DOUBLE_EQ(clip->motionReach(title), 2);
        const auto layer = makeRef<Container>();
        app().stage().addChild(layer);
        bool ready = false;
        const auto preparation = makeOwned<ScreenPreparation>(
            std::vector<ScreenPreparation::Part>{{clip, layer}}, Callback<>{this, [&] { ready = true; }});
        // One frame lets the readying begin before the text changes, so that the new text meets
        // work already under way.
        frames(1);
        if (changedMeanwhile) {
            title.setText("Plums!");
        }
        ASSERT_TRUE(waitUntil(
            [&] {
                game->paint();
                return ready;
            },
            10));

        layer->addChild(clip);
        WidthNotingPainter painter;
        for (int frame = 0; frame < 8; ++frame) {
            frames(1);
            // Each draw hands the painter one image, so eight frames give eight widths.
            clip->draw(painter, {.clip = {0, 0, 1000, 1000}});
        }
        // With the motion over, the reach falls back to the scale at rest.
        EXPECT_DOUBLE_EQ(clip->motionReach(title), 1);
        ASSERT_EQ(painter.widths.size(), 8U);
        const int atRest = painter.widths.back();
        if (changedMeanwhile) {
            // Lettered as it is shown, as without readying.
            EXPECT_LT(painter.widths.front(), 1.5 * atRest);
        } else {
            // Drawn from the one lettering while it is larger than at rest, and sharp at rest.
            EXPECT_GT(painter.widths.front(), 1.8 * atRest);
            // The scale is above 1 in the motion's frames 2, 3 and 4 and back at 1 in frame 5, so
            // three drawings share the wide lettering.
            EXPECT_EQ(std::ranges::count(painter.widths, painter.widths.front()), 3);
        }
        layer->removeFromParent();
    }
}

// Before it decodes, and while its pictures are being decoded on other threads.
TEST_F(DrawingTest, AScreenThatIsDroppedBeforeItIsReadyCallsNobody)
{
    for (const int framesBefore : {0, 1}) {
        OffStageScreen offStage;
        bool called = false;
        auto preparation = makeOwned<ScreenPreparation>(
            std::vector<ScreenPreparation::Part>{{offStage.screen, offStage.layer}},
            Callback<>{this, [&] { called = true; }});
        frames(framesBefore);
        // The off-stage screen is declared first and still holds its pictures, so only the
        // preparation goes away, at once and perhaps with decodings under way.
        preparation.reset();
        // Gives results still on their way a few frames to arrive, when a callback left behind
        // would be called.
        frames(5);
        EXPECT_FALSE(called);
        offStage.layer->removeFromParent();
    }
}

TEST_F(DrawingTest, TextWrapsThenShrinksAndSaysWhenItStillDoesNotFit)
{
    const auto clip = show(R"(<clip name="MAIN"><text name="t" width="200" height="60" size="24"/></clip>)");
    TextField& field = clip->text("t");
    field.setText("Plums and cats");
    // The height of one line at full size, the unit for the checks below.
    const double lineHeight = field.textHeight();
    field.setText("Plums and cats and dogs");
    EXPECT_EQ(field.lineCount(), 2);
    // Two lines at full size fit the field, so the text is wrapped and not shrunk.
    EXPECT_DOUBLE_EQ(field.textHeight(), 2 * lineHeight);

    // A single long word offers no place to wrap, so it stays on one line and becomes smaller.
    field.setText("Pflaumenmusgläser");
    EXPECT_EQ(field.lineCount(), 1);
    EXPECT_LT(field.textHeight(), lineHeight);
    EXPECT_TRUE(field.fits());

    field.setText("one\r\ntwo\rthree\nfour");
    // All three kinds of line end become a single newline.
    EXPECT_EQ(field.text(), "one\ntwo\nthree\nfour");
    // Shrinking stops at 0.7 of the size. Four lines then take 2.8 line heights, which is still
    // too much for the field, and fits has to say so.
    EXPECT_DOUBLE_EQ(field.textHeight(), 4 * 0.7 * lineHeight);
    EXPECT_FALSE(field.fits());
}

TEST_F(DrawingTest, MarkupColoursItsOwnStretchAndEscapedTextStaysText)
{
    const auto clip = show(
        R"(<clip name="MAIN"><text name="t" width="400" height="99" size="40" colour="#00ff00"/></clip>)");
    // Contains a closing font tag and an entity, which would end the colour or be decoded if the
    // escaping let them through.
    const std::string hostile = "<b>&amp;</font>'";
    // The text ends in a lone opening bracket that is not escaped and must stay as a character.
    clip->text("t").setHtml("<font color='#ff0000'><u>red</u></font> " + escapeHtml(hostile) + "<br/>x <");
    EXPECT_EQ(textOf("t"), "red " + hostile + "\nx <");
    const Image image = clip->snapshot({400, 99});
    EXPECT_FALSE(extentOf(image, 0xFF0000).empty());
    // Only the first word is red and the rest keeps the field's green, so the red ends further
    // left.
    EXPECT_LT(extentOf(image, 0xFF0000).right(), extentOf(image, 0x00FF00).right());
}

} // namespace
} // namespace plumwick
