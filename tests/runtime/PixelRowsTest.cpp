#include "runtime/graphics/PixelRows.h"

#include "runtime/graphics/PixelTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace plumwick::pixelRows {
namespace {

// Nothing up to an edge that slants down to the left and after one that zigzags, and one row of nothing;
// between them opaque pixels, then half seen through ones, each part in a flat colour and in colours that
// change from each pixel to the next.
Image runs()
{
    Image image(23, 9);
    for (int y = 0; y < image.height(); ++y) {
        const int end = y == 6 ? 0 : image.width() - y % 3;
        for (int x = std::max(0, 13 - 2 * y); x < end; ++x) {
            const bool flat = x < 10 || x >= 19;
            const int alpha = x < 14 ? 255 : flat ? 128 : 60 + (x * 29 + y * 17) % 190;
            const auto channel = [&](int value, int flatValue) {
                return static_cast<std::uint8_t>((flat ? flatValue : value % 256) * alpha / 255);
            };
            image.at(x, y) = {channel(x * 41 + y * 7, 200), channel(250 - y * 23, 40), channel(x * y * 5, 90),
                              static_cast<std::uint8_t>(alpha)};
        }
    }
    return image;
}

Image opaque()
{
    Image image = runs();
    for (Pixel& pixel : image.pixels()) {
        pixel[3] = 255;
    }
    return image;
}

std::int64_t fixed(double value)
{
    return std::llround(value * 4294967296.0);
}

struct WalkCase {
    const char* name;
    double u;
    double v;
    double acrossU;
    double acrossV;
};

const std::vector<WalkCase>& walks()
{
    static const std::vector<WalkCase> all{
        {"wholly inside", 0.3, 1.2, 0.37, 0.11},
        {"from nothing into opaque", 0.6, 3.7, 0.53, 0.02},
        {"along the edge of nothing", 0.4, 6.3, 0.55, -0.27},
        {"along the row of nothing", 4.7, 5.5, 0.6, 0.01},
        {"backwards and down", 21.4, 0.2, -0.61, 0.29},
        {"in from the left, out at the right", -3.7, 4.4, 0.9, -0.05},
        {"in from the right, out at the left", 25.2, 6.1, -0.8, 0.07},
        {"through the top and the bottom", 12.5, -2.3, 0.05, 0.45},
        {"on the pixels' centres, up to the last", 0, 0, 1, 0},
        {"along the last row", 2.5, 8, 0.7, 0},
        {"standing still", 9.25, 3.5, 0, 0},
        {"wholly outside", -6, -4, 0.2, -0.1},
        {"at a third of its size", 0.4, 1.3, 2.9, 0.08},
        {"a little turned, backwards", 20.6, 2.2, -1.1, 0.12},
    };
    return all;
}

std::uint32_t under(int i)
{
    return 0xFF000000U | static_cast<std::uint32_t>(i * 5 % 256) << 16 | 0x7700U |
           static_cast<std::uint32_t>(i);
}

// What each sample gives on its own, one pixel at a time.
std::vector<std::uint32_t> expected(const PixelTexture& texture, const Walk& walk, int count,
                                    const PixelShade& shade, bool replaces)
{
    std::vector<std::uint32_t> row(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t colour = sampleAt(texture, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV);
        row[i] = under(i);
        if (replaces) {
            row[i] = colour;
        } else {
            blend(row[i], shaded(colour, shade));
        }
    }
    return row;
}

const std::vector<std::pair<const char*, PixelShade>>& shades()
{
    static const std::vector<std::pair<const char*, PixelShade>> all{
        {"plain", {}},
        {"faded", {.red = 140, .green = 140, .blue = 140, .alpha = 140}},
        {"tinted and faded", {.red = 200, .green = 90, .blue = 150, .alpha = 200}},
    };
    return all;
}

// The pixels of `runs`, row after row.
std::vector<std::uint32_t> pixelsOfRuns()
{
    const PixelTexture texture(runs());
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < texture.height; ++y) {
        pixels.insert(pixels.end(), texture.row(y), texture.row(y) + texture.width);
    }
    return pixels;
}

std::vector<std::uint32_t> underRow(int count)
{
    std::vector<std::uint32_t> row(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        row[i] = under(i);
    }
    return row;
}

class PixelRowsTest : public ::testing::Test {
protected:
    ~PixelRowsTest() override { setWidth(widest()); }
};

// Rows of every length from none to many, so that each width meets rows of odd lengths, and rows that start
// or end beyond the texture's edges.
TEST_F(PixelRowsTest, EveryWidthSamplesARowAsEachPixelOnItsOwn)
{
    const PixelTexture clear(runs());
    const PixelTexture solid(opaque());
    ASSERT_TRUE(solid.opaque);
    struct Look {
        std::string name;
        const PixelTexture& texture;
        PixelShade shade;
        bool replaces;
    };
    std::vector<Look> looks{{"opaque, put in place", solid, {}, true}};
    for (const auto& [name, shade] : shades()) {
        looks.push_back({name, clear, shade, false});
    }
    for (const Width width : {Width::ONE, Width::TWO, Width::FOUR}) {
        setWidth(width);
        for (const Look& look : looks) {
            for (const WalkCase& walkCase : walks()) {
                const Walk walk{fixed(walkCase.u), fixed(walkCase.v), fixed(walkCase.acrossU),
                                fixed(walkCase.acrossV)};
                for (int count = 0; count <= 37; ++count) {
                    SCOPED_TRACE(look.name + ", " + walkCase.name + ", " + std::to_string(count) +
                                 " pixels, width " + std::to_string(static_cast<int>(width)));
                    std::vector<std::uint32_t> row = underRow(count);
                    sample(row.data(), count, walk, look.texture, look.shade, look.replaces);
                    ASSERT_EQ(row, expected(look.texture, walk, count, look.shade, look.replaces));
                }
            }
        }
    }
}

// Stretched from much smaller to much larger, and mirrored, from rows of each kind of pixel: each width as
// one pixel at a time.
TEST_F(PixelRowsTest, EveryWidthStretchesARowAsEachPixelOnItsOwn)
{
    const PixelTexture clear(runs());
    const PixelTexture solid(opaque());
    const std::vector<std::pair<double, double>> stretches{{0.2, 0.31}, {0.6, 0.5}, {1.3, 0.93}, {0.5, 1},
                                                           {0.1, 1.6},  {2.2, 3.2}, {21.7, -0.9}};
    for (const auto& [start, step] : stretches) {
        std::vector<Tap> taps(37);
        for (std::size_t i = 0; i < taps.size(); ++i) {
            taps[i] = tapAt(start + static_cast<double>(i) / step, clear.width);
        }
        for (const int y : {0, 4, 7}) {
            for (const bool replaces : {true, false}) {
                const PixelTexture& texture = replaces ? solid : clear;
                const PixelShade shade = replaces ? PixelShade{} : shades().back().second;
                std::vector<std::vector<std::uint32_t>> byWidth;
                for (const Width width : {Width::ONE, Width::TWO, Width::FOUR}) {
                    setWidth(width);
                    std::vector<std::uint32_t> row = underRow(static_cast<int>(taps.size()));
                    stretch(row.data(), static_cast<int>(taps.size()), taps.data(), texture.row(y),
                            texture.row(y + 1), 77, shade, replaces);
                    byWidth.push_back(row);
                }
                SCOPED_TRACE("from " + std::to_string(start) + " by " + std::to_string(step) + ", row " +
                             std::to_string(y) + (replaces ? ", put in place" : ", laid over"));
                EXPECT_EQ(byWidth[1], byWidth[0]);
                EXPECT_EQ(byWidth[2], byWidth[0]);
            }
        }
    }
}

// Rows from each part of `runs`, and across them, of every length from none to many; and fills of each kind
// of colour.
TEST_F(PixelRowsTest, EveryWidthCopiesAndFillsARowAsEachPixelOnItsOwn)
{
    const std::vector<std::uint32_t> pixels = pixelsOfRuns();
    const std::vector<std::uint32_t> colours{0xFF3080C0U, 0x80000000U, 0x60402010U, 0};
    for (const Width width : {Width::ONE, Width::TWO, Width::FOUR}) {
        setWidth(width);
        for (int count = 0; count <= 37; ++count) {
            const std::string trace =
                std::to_string(count) + " pixels, width " + std::to_string(static_cast<int>(width));
            for (const auto& [name, shade] : shades()) {
                for (const int start : {0, 9, 30, 60, 100, 160}) {
                    SCOPED_TRACE(std::string("copy ") + name + " from " + std::to_string(start) + ", " +
                                 trace);
                    std::vector<std::uint32_t> row = underRow(count);
                    copy(row.data(), pixels.data() + start, count, shade);
                    std::vector<std::uint32_t> expected = underRow(count);
                    for (int i = 0; i < count; ++i) {
                        blend(expected[i], shaded(pixels[start + i], shade));
                    }
                    ASSERT_EQ(row, expected);
                }
            }
            for (const std::uint32_t colour : colours) {
                SCOPED_TRACE("fill " + std::to_string(colour) + ", " + trace);
                std::vector<std::uint32_t> row = underRow(count);
                fill(row.data(), count, colour);
                std::vector<std::uint32_t> expected = underRow(count);
                for (std::uint32_t& pixel : expected) {
                    blend(pixel, colour);
                }
                ASSERT_EQ(row, expected);
            }
        }
    }
}

// A turned drawing passes over the runs of its edges that this says show nothing: each of their samples must
// give nothing. Where the rows read show nothing near them, it must say so.
TEST_F(PixelRowsTest, WhatSaysItShowsNothingSamplesNothing)
{
    const PixelTexture texture(runs());
    int nothing = 0;
    for (const WalkCase& walkCase : walks()) {
        const Walk walk{fixed(walkCase.u), fixed(walkCase.v), fixed(walkCase.acrossU),
                        fixed(walkCase.acrossV)};
        for (int count = 0; count <= 37; ++count) {
            SCOPED_TRACE(std::string(walkCase.name) + ", " + std::to_string(count) + " pixels");
            if (showsNothing(texture, walk, count)) {
                ++nothing;
                for (int i = 0; i < count; ++i) {
                    ASSERT_EQ(sampleAt(texture, walk.u + i * walk.acrossU, walk.v + i * walk.acrossV), 0U);
                }
            }
        }
    }
    EXPECT_GT(nothing, 38);
    // Rows 0 and 1 show nothing before pixel 11; the first sample beyond the top left corner reads pixel 0.
    EXPECT_TRUE(showsNothing(texture, {fixed(-3), fixed(-2), fixed(1.3), 0}, 10));
    EXPECT_FALSE(showsNothing(texture, {fixed(-3), fixed(-2), fixed(1.3), 0}, 11));
}

// By hand: halfway between a pixel of nothing and an opaque one, over white, and wholly in nothing.
TEST_F(PixelRowsTest, ASampleHalfwayIntoNothingIsHalfSeenThrough)
{
    const PixelTexture texture(runs());
    const std::uint32_t solid = texture.row(2)[9];
    const auto halfOverWhite = [&](int shift) { return ((solid >> shift & 255) / 2 + 128) << shift; };
    const std::uint32_t expected =
        halfOverWhite(24) | halfOverWhite(16) | halfOverWhite(8) | halfOverWhite(0);
    for (const Width width : {Width::ONE, Width::TWO, Width::FOUR}) {
        setWidth(width);
        std::vector<std::uint32_t> row(4, 0xFFFFFFFFU);
        // The last sample lies halfway from pixel 8 of the row, the last of nothing, to pixel 9.
        sample(row.data(), 4, {fixed(2.5), fixed(2), fixed(2), 0}, texture, {}, false);
        EXPECT_EQ(row, (std::vector<std::uint32_t>{0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, expected}));
    }
}

} // namespace
} // namespace plumwick::pixelRows
