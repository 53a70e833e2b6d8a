#include "runtime/graphics/Image.h"
#include "runtime/graphics/ImagePainter.h"
#include "runtime/graphics/Outline.h"
#include "support/Dice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace plumwick {
namespace {

Image copyOf(const Image& image)
{
    Image copy(image.width(), image.height());
    copy.pixels() = image.pixels();
    return copy;
}

// The border by its definition: each pixel is as deep in it as the deepest disc around an edge pixel reaches,
// where an edge pixel is one that shows and is not walled in by solid ones, and its own alpha adds to its
// disc. Slow, and plain.
Image outlinedPlainly(const Image& image, Colour colour, double width)
{
    width = std::min(width, 64.0);
    const int reach = static_cast<int>(std::ceil(width)) + 1;
    const auto alphaAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= image.width() || y >= image.height() ? 0 : image.at(x, y)[3];
    };
    const auto isEdge = [&](int x, int y) {
        const bool walledIn = x > 0 && y > 0 && x + 1 < image.width() && y + 1 < image.height() &&
                              alphaAt(x, y) == 255 && alphaAt(x - 1, y) == 255 && alphaAt(x + 1, y) == 255 &&
                              alphaAt(x, y - 1) == 255 && alphaAt(x, y + 1) == 255;
        return alphaAt(x, y) > 0 && !walledIn;
    };
    std::vector<bool> edges;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            edges.push_back(isEdge(x, y));
        }
    }
    Image outlined = copyOf(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int cover = 0;
            for (int v = y - reach; v <= y + reach; ++v) {
                for (int u = std::max(x - reach, 0);
                     v >= 0 && v < image.height() && u <= x + reach && u < image.width(); ++u) {
                    if (edges[v * image.width() + u]) {
                        const int depth = static_cast<int>((width - std::hypot(u - x, v - y)) * 255);
                        cover = std::max(cover, depth + alphaAt(u, v));
                    }
                }
            }
            Pixel& pixel = outlined.at(x, y);
            const int behind = std::min(cover, 255) * (255 - pixel[3]) / 255;
            for (int c = 0; c < 3; ++c) {
                pixel[c] += channelOf(colour, c) * behind / 255;
            }
            pixel[3] += behind;
        }
    }
    return outlined;
}

// Soft blots and stray pixels, some of them faint, some on the image's edges, in premultiplied colours.
Image blots(int width, int height, int stream)
{
    Dice dice(stream);
    Image image(width, height);
    for (int blot = 0; blot < 12; ++blot) {
        const int centreX = dice.between(0, width - 1);
        const int centreY = dice.between(0, height - 1);
        const double radius = dice.between(1, 15);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double alpha =
                    std::clamp((radius - std::hypot(x - centreX, y - centreY)) * 128, 0.0, 255.0);
                Pixel& pixel = image.at(x, y);
                pixel[3] = std::max(pixel[3], static_cast<std::uint8_t>(alpha));
                pixel[1] = pixel[3] / 2;
            }
        }
    }
    for (int stray = 0; stray < 40; ++stray) {
        Pixel& pixel = image.at(dice.between(0, width - 1), dice.between(0, height - 1));
        pixel = {0, 0, 0, static_cast<std::uint8_t>(dice.between(1, stray % 2 == 0 ? 4 : 255))};
    }
    return image;
}

TEST(LetteringTest, TheBorderIsTheDeepestDiscAroundTheEdgesWhateverTheWidthAndTheBands)
{
    // Bands of rows are worked out apart, on several threads once there is much to stamp: heights that are
    // not a multiple of them, and borders reaching across several, must still join without a seam.
    struct Case {
        int width;
        int height;
        double border;
    };
    for (const Case& shape :
         {Case{40, 20, 0.4}, Case{61, 33, 2.7}, Case{80, 70, 12.9}, Case{110, 90, 25.6}, Case{40, 30, 80}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " by " << shape.border);
        const Image image = blots(shape.width, shape.height, shape.width);
        Image outlined = copyOf(image);
        addOutline(outlined, 0x3366CC, shape.border);
        const Image expected = outlinedPlainly(image, 0x3366CC, shape.border);
        EXPECT_TRUE(outlined.pixels() == expected.pixels());
    }
}

Image mirrored(const Image& image)
{
    Image mirror(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            mirror.at(x, y) = image.at(image.width() - 1 - x, y);
        }
    }
    return mirror;
}

TEST(LetteringTest, AnImageThatLandsPixelForPixelBlendsAsOneThatIsSampled)
{
    // Letters land on whole pixels and are copied as they are. A mirrored drawing samples its pixels on the
    // way, at their centres, which must blend the same.
    const Image letters = blots(70, 40, 7);
    Image background = blots(90, 60, 8);
    const Brush upright{
        .transform = Matrix::translation(5, 7), .clip = {3.4, 9.6, 80, 40.7}, .alpha = 0.6, .tint = 0xFFCC33};
    Brush mirror = upright;
    mirror.transform = {-1, 0, 0, 1, letters.width() + 5.0, 7};

    Image copied = copyOf(background);
    ImagePainter(copied).drawImage(letters, letters.rect(), letters.rect(), upright);
    Image sampled = copyOf(background);
    ImagePainter(sampled).drawImage(mirrored(letters), letters.rect(), letters.rect(), mirror);
    EXPECT_TRUE(copied.pixels() == sampled.pixels());
    EXPECT_FALSE(copied.pixels() == background.pixels());
}

} // namespace
} // namespace plumwick
