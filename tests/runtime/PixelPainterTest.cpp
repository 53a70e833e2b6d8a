/*
 * Checks that the pixel painter gives the same pixels by whichever way it gets to them: whole, in
 * pieces, in boxes, in bands on threads, with each vector width, through a draw list or from a
 * stretched copy kept from earlier frames. Many tests run through the drawings of cases(), paint
 * each over the gradient of a Target and compare the results, mostly without tolerance.
 * ImagePainter serves as a second, independent way to the same picture. A painter needs its target
 * before the first drawing, and finish() before the pixels are read.
 */
#include "runtime/graphics/PixelPainter.h"

#include "runtime/graphics/Damage.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/graphics/ImagePainter.h"
#include "runtime/graphics/PixelRows.h"
#include "runtime/graphics/PixelTexture.h"
#include "runtime/graphics/RegionPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

namespace plumwick {
namespace {

// The transforms in cases() and the edges in piecesOfTheTarget() are given in pixels of this size,
// so another size changes what they cover.
constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;

// Colours that change from each pixel to the next, every fifth pixel half seen through.
Image speckled()
{
    Image image(16, 12);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = (x + y) % 5 == 0 ? 128 : 255;
            // Colours are stored already multiplied by their alpha. The pixel at 0, 0 has alpha
            // 128, so its green of 255 becomes 128 and its blue of 7 becomes 3. No value is
            // negative before the remainder is taken, as 255 - 15 * 13 is still 60.
            const auto channel = [&](int value) {
                return static_cast<std::uint8_t>(value % 256 * alpha / 255);
            };
            image.at(x, y) = {channel(x * 37 + y * 11), channel(255 - x * 13), channel(y * 53 + 7),
                              static_cast<std::uint8_t>(alpha)};
        }
    }
    return image;
}

// An opaque target with a gradient, in the painter's pixels.
struct Target {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    Target(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Each pixel is one number with alpha in the top byte, then red, green and blue.
                // Red grows to the right and green downwards, so something painted through or
                // shifted shows up: at x = 80 of 160 red is 127.
                pixels[static_cast<std::size_t>(y) * width + x] =
                    0xFF000000U | (x * 255 / width) << 16 | (y * 255 / height) << 8 | 0x40;
            }
        }
    }

    // The last value is the distance between rows, here without a gap. The buffer points into this
    // target, which has to live as long as the painter uses it.
    PixelBuffer buffer() { return {pixels.data(), width, height, width}; }

    Pixel at(int x, int y) const
    {
        const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
        // Takes the number apart into the order of an Image, red first and alpha last.
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
    }

    Image image() const
    {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.at(x, y) = at(x, y);
            }
        }
        return image;
    }
};

// One drawing of the 16 by 12 picture, or of a plain area of that size. The defaults describe the
// simplest drawing, so an entry names only what sets it apart.
struct Case {
    const char* name;
    Matrix transform;
    Rect source{0, 0, 16, 12};
    double alpha = 1;
    Colour tint = WHITE;
    bool smooth = true;
    // Fills the area with the tint; the picture and source are then not used.
    bool fills = false;
    // Whether a plain sampling at each pixel's centre, as the image painter's, must give the same pixels.
    bool likeImagePainter = true;
    // Soft edges that the image painter does not make.
    int edgePixels = 0;
};

Matrix turned(double x, double y, double scale, double degrees)
{
    // The shift by half of 16 by 12 is applied first, so the picture turns about its middle and
    // that middle lands on x, y: the point 8, 6 goes to 0, 0 and then to 80, 60.
    return Pose{.x = x, .y = y, .scaleX = scale, .scaleY = scale, .rotation = degrees}.matrix() *
           Matrix::translation(-8, -6);
}

const std::vector<Case>& cases()
{
    // A matrix lists its two scales first and fourth and its shift last. "stretched" therefore
    // covers 7.2 to 92 across, as 16 * 5.3 is 84.8, and 9.8 to 59 down. "mirrored" runs leftwards
    // from 120.3 to 56.3.
    static const std::vector<Case> all{
        {.name = "moved to whole pixels", .transform = Matrix::translation(30, 20)},
        {.name = "moved between pixels",
         .transform = Matrix::translation(30.4, 20.6),
         .likeImagePainter = false},
        {.name = "stretched", .transform = {5.3, 0, 0, 4.1, 7.2, 9.8}},
        {.name = "stretched unsmoothed",
         .transform = {5.3, 0, 0, 4.1, 7.2, 9.8},
         .smooth = false,
         .likeImagePainter = false},
        {.name = "shrunk", .transform = {0.57, 0, 0, 0.61, 40.3, 50.2}},
        {.name = "part of it", .transform = {6, 0, 0, 5, 3, 4}, .source = {3, 2, 9, 7}},
        {.name = "mirrored", .transform = {-4, 0, 0, 3, 120.3, 10}},
        {.name = "upside down, unstretched", .transform = {1, 0, 0, -1, 60, 80}},
        {.name = "turned", .transform = turned(80, 60, 5, 33), .edgePixels = 300},
        {.name = "turned unsmoothed",
         .transform = turned(80, 60, 5, 33),
         .smooth = false,
         .likeImagePainter = false},
        {.name = "turned a right angle", .transform = turned(80, 60, 4, 90)},
        {.name = "turned nearly a right angle", .transform = turned(80, 60, 4, 89.9), .edgePixels = 200},
        {.name = "shrunk and turned", .transform = turned(70, 50, 0.7, -140), .edgePixels = 40},
        {.name = "tinted", .transform = {5.3, 0, 0, 4.1, 7.2, 9.8}, .tint = 0x40C0FF},
        {.name = "faded", .transform = {5.3, 0, 0, 4.1, 7.2, 9.8}, .alpha = 0.45},
        {.name = "turned, tinted and faded",
         .transform = turned(80, 60, 5, 200),
         .alpha = 0.6,
         .tint = 0xFF8040,
         .edgePixels = 300},
        {.name = "filled", .transform = {6.3, 0, 0, 4.2, 10.6, 20.25}, .tint = 0x336699, .fills = true},
        {.name = "filled half seen through",
         .transform = {6.3, 0, 0, 4.2, 10.6, 20.25},
         .alpha = 0.3,
         .tint = 0xFF0000,
         .fills = true},
        {.name = "filled turned",
         .transform = turned(80, 60, 5, 20),
         .alpha = 0.7,
         .tint = 0x00FF00,
         .fills = true,
         .edgePixels = 300},
    };
    return all;
}

void paint(Painter& painter, const Case& drawing, const Image& image, const Rect& clip)
{
    const Brush brush{drawing.transform, clip, drawing.alpha, drawing.tint, drawing.smooth};
    // The source is always stretched over this whole area, so a smaller one, as in "part of it",
    // comes out enlarged before the transform is applied.
    const Rect area{0, 0, 16, 12};
    if (drawing.fills) {
        painter.fill(area, brush);
    } else {
        painter.drawImage(image, drawing.source, area, brush);
    }
}

// Pixels of which some channel differs by more than `tolerance`.
int differences(const Image& one, const Image& other, int tolerance)
{
    // Both images must have the same size, as the loops follow the first one. Alpha is not
    // compared, and a pixel counts once however many of its channels differ.
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(one.at(x, y)[c] - other.at(x, y)[c]) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

const Rect WHOLE{0, 0, WIDTH, HEIGHT};

Image paintedWhole(const Case& drawing, const Image& image)
{
    Target target(WIDTH, HEIGHT);
    // A new painter for each call holds no copies from earlier frames, so the result depends on
    // this drawing alone.
    PixelPainter painter(1);
    painter.setTarget(target.buffer());
    paint(painter, drawing, image, WHOLE);
    painter.finish();
    return target.image();
}

// Rectangles of the target, as the changes of a frame are.
Damage piecesOfTheTarget()
{
    Damage pieces;
    // The edges make 25 rectangles that cover the target without overlapping. Those between 37 and
    // 38 and between 66 and 67 are one pixel thick, where a mistake in rounding or in a vector
    // loop shows first.
    const std::vector<double> columns{0, 37, 38, 81, 123, WIDTH};
    const std::vector<double> rows{0, 29, 66, 67, 101, HEIGHT};
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            pieces.add({columns[column], rows[row], columns[column + 1] - columns[column],
                        rows[row + 1] - rows[row]});
        }
    }
    pieces.settle(WHOLE);
    return pieces;
}

// Painted rectangle by rectangle.
Image paintedInPieces(const Case& drawing, const Image& image)
{
    const Damage pieces = piecesOfTheTarget();
    Target target(WIDTH, HEIGHT);
    PixelPainter painter(1);
    painter.setTarget(target.buffer());
    // The region painter passes the drawing on for each piece, but the target belongs to the
    // painter beneath it, which is also the one to finish.
    RegionPainter region(painter, pieces);
    paint(region, drawing, image, WHOLE);
    painter.finish();
    return target.image();
}

TEST(PixelPainterTest, ADrawingPaintedInPiecesGivesTheSamePixelsAsPaintedWhole)
{
    const Image image = speckled();
    for (const Case& drawing : cases()) {
        SCOPED_TRACE(drawing.name);
        // No tolerance at all: a piece that worked out its samples from its own corner instead of
        // the drawing's would differ by a little and leave visible seams.
        EXPECT_EQ(differences(paintedInPieces(drawing, image), paintedWhole(drawing, image), 0), 0);
    }
}

// Boxes of the target across and down, some of them beside rows of a drawing that show nothing in them, and
// bands of one row.
TEST(PixelPainterTest, ADrawingPaintedBoxByBoxGivesTheSamePixelsAsPaintedWhole)
{
    const Image image = speckled();
    const PixelTexture& texture = *PixelTexture::of(image);
    const PixelDraw::Box target{0, 0, WIDTH, HEIGHT};
    for (const Case& drawing : cases()) {
        SCOPED_TRACE(drawing.name);
        const Brush brush{drawing.transform, WHOLE, drawing.alpha, drawing.tint, drawing.smooth};
        const Rect area{0, 0, 16, 12};
        // The draw is prepared once for the whole target and then painted many times, so paint()
        // must not depend on which boxes came before. It may be empty, hence the check before it
        // is used.
        const std::optional<PixelDraw> draw =
            drawing.fills ? PixelDraw::ofFill(area, brush, target)
                          : PixelDraw::ofImage(texture, drawing.source, area, brush, target);
        ASSERT_TRUE(draw);
        Target whole(WIDTH, HEIGHT);
        draw->paint(whole.buffer(), target);
        for (const int side : {32, 13}) {
            Target boxes(WIDTH, HEIGHT);
            for (int y = 0; y < HEIGHT; y += side) {
                for (int x = 0; x < WIDTH; x += side) {
                    // Boxes are given by their left, top, right and bottom edges and may reach
                    // past the target. With a side of 13 the last column runs from 156 to 169,
                    // though the target ends at 160; a write beyond that would land in the next
                    // row.
                    draw->paint(boxes.buffer(), {x, y, x + side, y + side});
                }
            }
            EXPECT_TRUE(boxes.pixels == whole.pixels) << side;
        }
        Target rows(WIDTH, HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            draw->paint(rows.buffer(), {0, y, WIDTH, y + 1});
        }
        EXPECT_TRUE(rows.pixels == whole.pixels);
    }
}

TEST(PixelPainterTest, ItPaintsWhatSamplingAtEachPixelsCentreGives)
{
    const Image image = speckled();
    for (const Case& drawing : cases()) {
        // Left out are drawings for which the two painters differ by design, such as one moved
        // between pixels, which the pixel painter puts on whole pixels.
        if (!drawing.likeImagePainter) {
            continue;
        }
        SCOPED_TRACE(drawing.name);
        // The reference starts from the same gradient, since half transparent pixels and fades let
        // it show through.
        Image reference = Target(WIDTH, HEIGHT).image();
        ImagePainter painter(reference);
        paint(painter, drawing, image, WHOLE);
        // A difference of up to 3 in a channel passes as rounding. What is left are the soft edges
        // of turned drawings, for which each case sets its limit.
        const int differing = differences(paintedWhole(drawing, image), reference, 3);
        EXPECT_LE(differing, drawing.edgePixels);
        // A drawing that went missing, or landed elsewhere, differs far more.
        EXPECT_GT(differences(Target(WIDTH, HEIGHT).image(), reference, 3), 2 * drawing.edgePixels + 10);
    }
}

TEST(PixelPainterTest, EveryWidthOfTheProcessorsVectorsGivesTheSamePixels)
{
    const Image image = speckled();
    for (const Case& drawing : cases()) {
        SCOPED_TRACE(drawing.name);
        // The painting with a width of one is the measure for the others. The width is shared by
        // all painters, not held by one, so it has to be set before each painting.
        pixelRows::setWidth(pixelRows::Width::ONE);
        const Image alone = paintedWhole(drawing, image);
        for (const pixelRows::Width width : {pixelRows::Width::TWO, pixelRows::Width::FOUR}) {
            pixelRows::setWidth(width);
            EXPECT_EQ(differences(paintedWhole(drawing, image), alone, 0), 0);
        }
    }
    // Puts back the widest setting; otherwise later tests in the same process would run with the
    // last width of the loop.
    pixelRows::setWidth(pixelRows::widest());
}

TEST(PixelPainterTest, WhatAnOpaqueDrawingHidesIsLeftOutWithoutASeam)
{
    const Image image = speckled();
    for (const Case& drawing : cases()) {
        SCOPED_TRACE(drawing.name);
        Target direct(WIDTH, HEIGHT);
        Target listed(WIDTH, HEIGHT);
        PixelPainter directly(1);
        PixelPainter throughList(1);
        directly.setTarget(direct.buffer());
        throughList.setTarget(listed.buffer());
        DrawList list(throughList);
        // The type is spelled out because the two pointers have different types, from which no
        // common one would be deduced.
        for (Painter* painter : std::initializer_list<Painter*>{&directly, &list}) {
            paint(*painter, drawing, image, WHOLE);
            // An opaque fill from 33.5 to 128.8 across and 41.2 to 101.8 down. The list may leave
            // out what it hides completely, but the pixels on its fractional edges still need the
            // drawing beneath, or a seam would show.
            painter->fill({33.5, 41.2, 95.3, 60.6}, {.clip = WHOLE, .tint = 0x804020});
        }
        // The list has to hand over what it holds before the painter beneath it finishes.
        list.flush();
        directly.finish();
        throughList.finish();
        EXPECT_EQ(differences(listed.image(), direct.image(), 0), 0);
    }
}

TEST(PixelPainterTest, ALargeFramePaintedInBandsOnSeveralThreadsGivesTheSamePixels)
{
    const Image image = speckled();
    Target alone(1200, 900);
    Target together(1200, 900);
    PixelPainter one(1);
    PixelPainter four(4);
    one.setTarget(alone.buffer());
    four.setTarget(together.buffer());
    for (PixelPainter* painter : {&one, &four}) {
        const Rect clip{0, 0, 1200, 900};
        // Sixteen by twelve at a scale of 90 is 1440 by 1080, more than the whole target, so that
        // there is enough work to be divided. The half transparent drawing on top depends on what
        // lies below, so bands must also keep the order of drawings.
        painter->drawImage(image, image.rect(), image.rect(),
                           {.transform = turned(600, 450, 90, 15), .clip = clip});
        painter->drawImage(image, image.rect(), image.rect(),
                           {.transform = {70, 0, 0, 70, 20, 10}, .clip = clip, .alpha = 0.5});
        painter->finish();
    }
    EXPECT_TRUE(alone.pixels == together.pixels);
    // Two targets that nobody painted would be equal as well, so the middle must have changed.
    EXPECT_NE(alone.at(600, 450), Target(1200, 900).at(600, 450));
}

TEST(PixelPainterTest, AnUnstretchedPictureLandsOnWholePixelsAndAnUnsmoothedOneRepeatsItsOwn)
{
    const Image image = speckled();
    Target target(WIDTH, HEIGHT);
    PixelPainter painter;
    painter.setTarget(target.buffer());
    // With its scale unchanged the picture is not blended between pixels: 10.4 and 5.6 become 10
    // and 6, where the comparison below looks for it.
    painter.drawImage(image, image.rect(), image.rect(),
                      {.transform = Matrix::translation(10.4, 5.6), .clip = WHOLE});
    painter.drawImage(image, image.rect(), image.rect(),
                      {.transform = {2, 0, 0, 2, 60, 40}, .clip = WHOLE, .smooth = false});
    painter.fill({0, 0, 10, 10},
                 {.transform = Matrix::translation(130, 100), .clip = WHOLE, .alpha = 0.5, .tint = 0xFF0000});
    painter.finish();

    const Target before(WIDTH, HEIGHT);
    // The three points have an x + y that is no multiple of five, so they are opaque and can be
    // compared without the background. In the doubled picture each pixel fills a block of two by
    // two, and 3, 4 is looked up at 67, 48, the right half of its block.
    for (const auto& [x, y] : {std::pair(0, 1), std::pair(3, 4), std::pair(15, 11)}) {
        EXPECT_EQ(target.at(10 + x, 6 + y), image.at(x, y));
        EXPECT_EQ(target.at(60 + 2 * x + 1, 40 + 2 * y), image.at(x, y));
    }
    // Half seen through: red over the gradient, both halved.
    const Pixel under = before.at(135, 105);
    // An alpha of 0.5 becomes 128 of 255, which leaves 127 for what is below. The gradient at 135,
    // 105 is 215, 223, 64 and shows as 107, 111, 32, so with the red on top the pixel is 235, 111,
    // 32.
    const auto showing = [&](std::size_t c) {
        return static_cast<std::uint8_t>(std::lround(under[c] * 127 / 255.0));
    };
    EXPECT_EQ(target.at(135, 105),
              (Pixel{static_cast<std::uint8_t>(128 + showing(0)), showing(1), showing(2), 255}));
    // The picture fills columns 10 to 25; its neighbours on both sides must be untouched.
    EXPECT_EQ(target.at(9, 8), before.at(9, 8));
    EXPECT_EQ(target.at(26, 8), before.at(26, 8));
}

Image opaque(Image image)
{
    // Only alpha changes, so what was half transparent becomes a darker opaque colour. The image
    // is passed by value and the caller's stays as it was.
    for (Pixel& pixel : image.pixels()) {
        pixel[3] = 255;
    }
    return image;
}

// One frame of a drawing painted again and again with the same mapping: how it is shaded and cut.
struct Frame {
    // The alpha multiplies that of the case, while the tint takes the place of the case's tint.
    const char* name;
    double alpha = 1;
    Colour tint = WHITE;
    // Nothing for the whole target.
    std::optional<Rect> clip;
    bool inPieces = false;
    // Moves the drawing to the right.
    double x = 0;
};

void paintFrame(PixelPainter& painter, const Case& drawing, const Frame& frame, const Image& image)
{
    Case shaded = drawing;
    shaded.alpha *= frame.alpha;
    shaded.tint = frame.tint;
    // The shift stands on the left and so applies after the stretching: 0.3 is a part of a target
    // pixel, not of an enlarged picture pixel.
    shaded.transform = Matrix::translation(frame.x, 0) * drawing.transform;
    const Rect clip = frame.clip.value_or(WHOLE);
    if (frame.inPieces) {
        const Damage pieces = piecesOfTheTarget();
        RegionPainter region(painter, pieces);
        paint(region, shaded, image, clip);
    } else {
        paint(painter, shaded, image, clip);
    }
    // Ends the frame. Copies are made and dropped by frames, so every frame has to end here,
    // whichever way it was painted.
    painter.finish();
}

TEST(PixelPainterTest, AStretchedPictureDrawnTheSameWayAgainIsPaintedFromItsCopyWithTheSamePixels)
{
    // The order matters. A copy is made when a mapping comes again, here in the second frame,
    // which paints only a part of it; later frames then ask for rows and columns not yet in it.
    // Alpha and tint change on the way, though the copy stays in use. The shift by 0.3 is another
    // mapping, needs a copy of its own on its return, and "back" goes to the first again.
    const std::vector<Frame> frames{
        {.name = "first"},
        {.name = "copied, only on the right", .clip = Rect{75, 10, 45, 40}},
        {.name = "copied, only some rows", .alpha = 0.7, .clip = Rect{20.5, 30.2, 90, 41.6}},
        {.name = "in pieces", .tint = 0x40C0FF, .inPieces = true},
        {.name = "plain"},
        {.name = "faded and tinted, in pieces", .alpha = 0.45, .tint = 0xFF8040, .inPieces = true},
        {.name = "cut on the left", .clip = Rect{81, 0, 79, 120}},
        {.name = "moved a little", .x = 0.3},
        {.name = "there again", .alpha = 0.7, .x = 0.3},
        {.name = "back", .inPieces = true},
    };
    const Image speckles = speckled();
    const Image solid = opaque(speckled());
    for (const Image* image : {&speckles, &solid}) {
        for (const Case& drawing : cases()) {
            // Keeps only pictures whose sides stay parallel to the target's. The right angle and
            // the unsmoothed turn have no edge pixels of their own, so the matrix has to be looked
            // at too.
            if (drawing.fills || drawing.edgePixels > 0 || drawing.transform.b != 0) {
                continue;
            }
            SCOPED_TRACE(drawing.name);
            Target kept(WIDTH, HEIGHT);
            PixelPainter keeping(1);
            keeping.setTarget(kept.buffer());
            for (const Frame& frame : frames) {
                SCOPED_TRACE(frame.name);
                Target anew(WIDTH, HEIGHT);
                // Both start from the clean gradient, as the kept target still shows the frame
                // before.
                std::ranges::copy(anew.pixels, kept.pixels.begin());
                // This painter has seen no earlier frame, so it paints directly and gives the
                // measure for the one that keeps copies.
                PixelPainter fresh(1);
                fresh.setTarget(anew.buffer());
                paintFrame(fresh, drawing, frame, *image);
                paintFrame(keeping, drawing, frame, *image);
                EXPECT_EQ(differences(kept.image(), anew.image(), 0), 0);
            }
            // Pictures that are only moved need no copy. One turned upside down has a scale of -1
            // and counts as stretched.
            const bool stretched = drawing.transform.a != 1 || drawing.transform.d != 1;
            EXPECT_EQ(keeping.stretchedCopies().bytes() > 0, stretched);
        }
    }
}

TEST(PixelPainterTest, ALargeFramePaintedInBandsFromStretchedCopiesGivesTheSamePixels)
{
    const Image image = speckled();
    Target kept(1200, 900);
    PixelPainter keeping(4);
    keeping.setTarget(kept.buffer());
    const Rect clip{0, 0, 1200, 900};
    // Three frames with one mapping: the first is painted directly, the later ones can use the
    // copy, and the changed alpha must not spoil it.
    for (const double alpha : {1.0, 0.5, 0.8}) {
        Target anew(1200, 900);
        std::ranges::copy(anew.pixels, kept.pixels.begin());
        PixelPainter fresh(4);
        fresh.setTarget(anew.buffer());
        for (PixelPainter* painter : {&fresh, &keeping}) {
            // The turned ones make the frame worth the threads.
            for (const double degrees : {15, 50}) {
                painter->drawImage(image, image.rect(), image.rect(),
                                   {.transform = turned(600, 450, 90, degrees), .clip = clip});
            }
            painter->drawImage(image, image.rect(), image.rect(),
                               {.transform = {75.3, 0, 0, 74.1, 0.2, 10.6}, .clip = clip, .alpha = alpha});
            painter->finish();
        }
        EXPECT_TRUE(kept.pixels == anew.pixels);
    }
    // Without this the test would also pass if no copy had ever been made.
    EXPECT_GT(keeping.stretchedCopies().bytes(), 0U);
}

// A copy made in the rows that an earlier copy of another picture left.
TEST(PixelPainterTest, ACopyInKeptRowsGivesItsOwnPixels)
{
    // Optional, so that the picture can be destroyed in the middle of the test while the painter
    // lives on.
    std::optional<Image> before = speckled();
    Image after = speckled();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            after.at(x, y) = after.at(after.width() - 1 - x, after.height() - 1 - y);
        }
    }
    Target kept(1200, 900);
    Target anew(1200, 900);
    PixelPainter keeping(4);
    keeping.setTarget(kept.buffer());
    PixelPainter fresh(4);
    fresh.setTarget(anew.buffer());
    const Rect clip{0, 0, 1200, 900};
    const auto frame = [&](PixelPainter& painter, const Image& image) {
        // The turned one makes the frame worth the threads.
        painter.drawImage(image, image.rect(), image.rect(),
                          {.transform = turned(600, 450, 90, 15), .clip = clip});
        painter.drawImage(image, image.rect(), image.rect(),
                          {.transform = {75.3, 0, 0, 74.1, 0.2, 10.6}, .clip = clip, .alpha = 0.8});
        painter.finish();
    };
    frame(keeping, *before);
    // The first use makes no copy, so the same frame is painted a second time.
    frame(keeping, *before);
    const std::size_t copyBytes = keeping.stretchedCopies().bytes();
    ASSERT_GT(copyBytes, 0U);
    before.reset();
    // The painter learns of the lost picture when it finishes a frame. The copy's bytes then move
    // from those in use to those kept for another copy.
    keeping.finish();
    EXPECT_EQ(keeping.stretchedCopies().bytes(), 0U);
    EXPECT_EQ(keeping.stretchedCopies().keptBytes(), copyBytes);
    const Target background(1200, 900);
    // The first painting goes without a copy, the second makes one in the old rows, and the third
    // uses it. Pixels of the earlier picture taken for valid ones would show in the later two.
    for (int painting = 0; painting < 3; ++painting) {
        std::ranges::copy(background.pixels, kept.pixels.begin());
        std::ranges::copy(background.pixels, anew.pixels.begin());
        frame(keeping, after);
        frame(fresh, after);
        EXPECT_TRUE(kept.pixels == anew.pixels) << painting;
    }
    // The mapping is the same, so the new copy needs exactly the rows that were kept and none
    // remain.
    EXPECT_EQ(keeping.stretchedCopies().bytes(), copyBytes);
    EXPECT_EQ(keeping.stretchedCopies().keptBytes(), 0U);
}

// Each stretched over half of the target.
TEST(PixelPainterTest, StretchedCopiesKeepToTheirBudgetAndGoWithTheirTextures)
{
    Target target(WIDTH, HEIGHT);
    PixelPainter painter(1);
    painter.setTarget(target.buffer());
    // At scales of 10 and 5 the picture covers 160 by 60 pixels, half of the target, which at four
    // bytes each makes 38400 bytes.
    const std::size_t copyBytes = std::size_t{WIDTH} * HEIGHT / 2 * 4;
    const StretchedCopies& copies = painter.stretchedCopies();
    // The counts below are exact only if a whole number of copies fills the budget.
    ASSERT_EQ(copies.budget() % copyBytes, 0U);
    const int fit = static_cast<int>(copies.budget() / copyBytes);
    ASSERT_GE(fit, 2);
    std::vector<std::optional<Image>> images;
    // Two pictures more than fit: one to push out another, and one that stays unused until the
    // parts of a copy are counted.
    for (int i = 0; i < fit + 2; ++i) {
        images.emplace_back(speckled());
    }
    // One call is one frame; with an empty list nothing is painted, but the painter still finishes
    // and cleans up.
    const auto frame = [&](const std::vector<int>& which, double x = 0, const Rect& clip = WHOLE) {
        for (const int index : which) {
            painter.drawImage(*images[static_cast<std::size_t>(index)], {0, 0, 16, 12}, {0, 0, 16, 12},
                              {.transform = {10, 0, 0, 5, x, 0}, .clip = clip});
        }
        painter.finish();
    };
    // All that fit, with or without the second.
    std::vector<int> fitting(static_cast<std::size_t>(fit));
    std::iota(fitting.begin(), fitting.end(), 0);
    std::vector<int> butTheSecond = fitting;
    butTheSecond.erase(butTheSecond.begin() + 1);
    std::vector<int> withAnother = butTheSecond;
    withAnother.push_back(fit);

    frame({0});
    EXPECT_EQ(copies.bytes(), 0U) << "made on the first use";
    for (int moved = 1; moved < 4; ++moved) {
        // The shifts of 0.3, 0.6 and 0.9 are three mappings, each used once, so none of them earns
        // a copy.
        frame({1}, moved * 0.3);
    }
    EXPECT_EQ(copies.bytes(), 0U) << "made for what moves";
    frame(fitting);
    frame(fitting);
    EXPECT_EQ(copies.bytes(), fit * copyBytes);
    // Uses every copy but that of picture 1, which makes it the one to go when the next picture
    // needs room.
    frame(butTheSecond);
    frame(withAnother);
    frame(withAnother);
    EXPECT_EQ(copies.bytes(), fit * copyBytes);
    // The second picture's copy went, as the least recently used.
    images[1].reset();
    frame({});
    // Nothing changes, since the copy of picture 1 had already made way for the new one.
    EXPECT_EQ(copies.bytes(), fit * copyBytes);
    images[0].reset();
    frame({});
    // Picture 0 did still have its copy, so here the bytes go down by one copy.
    EXPECT_EQ(copies.bytes(), (fit - 1) * copyBytes);
    EXPECT_EQ(copies.keptBytes(), copyBytes) << "the rows of what went are kept, within the budget";
    // Unused for a while.
    for (int unused = 0; unused < 30; ++unused) {
        frame({});
    }
    EXPECT_EQ(copies.bytes(), 0U);
    // The copies have expired, but their rows stay, and together they fill the whole budget.
    EXPECT_EQ(copies.keptBytes(), copies.budget());

    frame({fit});
    frame({fit});
    EXPECT_EQ(copies.bytes(), copyBytes);
    EXPECT_EQ(copies.keptBytes(), copies.budget() - copyBytes) << "and taken by the next copy";
    // Once its first frame is over, a copy counts only the rows that were painted, and of each row only the
    // pieces from the first painted to the last.
    const int last = fit + 1;
    frame({last}, 0, {0, 0, WIDTH, 15});
    frame({last}, 0, {0, 0, WIDTH, 15});
    // Fifteen of the 60 rows were painted, a quarter of a full copy, on top of the complete copy
    // made before.
    EXPECT_EQ(copies.bytes(), copyBytes + copyBytes / 4);
    const std::size_t aPiece = std::size_t{StretchedCopy::PIECE} * 4;
    frame({last}, 0, {0, 30, 40, 10});
    // Ten more rows, of which the 40 painted pixels lie within the first piece.
    EXPECT_EQ(copies.bytes(), copyBytes + copyBytes / 4 + 10 * aPiece);
    frame({last}, 0, {150, 30, 10, 10});
    // The same ten rows now also have pixels painted at their right end. Everything between the
    // first and the last piece counts, so they are full rows: 10 of 60, a sixth of a copy. They
    // replace the single pieces counted before and are not added to them.
    EXPECT_EQ(copies.bytes(), copyBytes + copyBytes / 4 + copyBytes / 6);
    EXPECT_LE(copies.bytes() + copies.keptBytes(), copies.budget());
    Target larger(WIDTH + 1, HEIGHT);
    // A target of another size drops the copies and the kept rows too, even though it is only one
    // pixel wider.
    painter.setTarget(larger.buffer());
    EXPECT_EQ(copies.bytes(), 0U);
    EXPECT_EQ(copies.keptBytes(), 0U);
    EXPECT_EQ(copies.count(), 0U);
}

} // namespace
} // namespace plumwick
