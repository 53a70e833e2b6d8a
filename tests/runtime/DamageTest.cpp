#include "runtime/graphics/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace plumwick {
namespace {

const Rect SCREEN{0, 0, 400, 300};
// Where there are too many rectangles to keep apart.
constexpr double ANY_WASTE = 1e9;

// How many of the rectangles cover each pixel of the screen.
class Coverage {
public:
    explicit Coverage(const std::vector<Rect>& rects) : m_counts(SCREEN.width * SCREEN.height)
    {
        for (const Rect& rect : rects) {
            const Rect inside = rect.roundedOut().intersected(SCREEN);
            for (int y = static_cast<int>(inside.y); y < inside.bottom(); ++y) {
                for (int x = static_cast<int>(inside.x); x < inside.right(); ++x) {
                    ++m_counts[static_cast<std::size_t>(y * SCREEN.width + x)];
                }
            }
        }
    }

    int at(std::size_t pixel) const { return m_counts[pixel]; }
    std::size_t pixels() const { return m_counts.size(); }
    double covered() const
    {
        return static_cast<double>(std::ranges::count_if(m_counts, [](int n) { return n > 0; }));
    }

private:
    std::vector<int> m_counts;
};

// Eight tall letters side by side, each overlapping the next, bobbing up and down: with the areas where they
// were, they cover a ragged band that their bounds would not.
std::vector<Rect> bobbingLetters()
{
    std::vector<Rect> letters;
    for (int i = 0; i < 8; ++i) {
        const double top = 20 + 12 * std::sin(i);
        letters.push_back({10.0 + 45 * i, top, 60, 75});
        letters.push_back({10.0 + 45 * i, top + 1.4, 60, 75});
    }
    return letters;
}

// Many small pieces scattered over the screen.
std::vector<Rect> scattered(int count)
{
    std::vector<Rect> pieces;
    pieces.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        pieces.push_back({(i * 37) % 390 + 0.5, (i * 53) % 290 + 0.25, 4, 3});
    }
    return pieces;
}

struct Case {
    std::string name;
    std::vector<Rect> added;
    // What the damage may paint beyond the union of the added rectangles, as a share of the union.
    double allowedWaste;
    // 0 where the count is not the point.
    std::size_t rectCount;
};

TEST(DamageTest, CoversWhatWasAddedWithoutOverlapsAndLittleMore)
{
    const std::vector<Case> cases{
        {"nothing", {}, 0, 0},
        {"apart", {{10, 10, 20, 20}, {300, 200, 20, 20}}, 0, 2},
        {"moved by a fraction", {{10.5, 10.5, 50, 50}, {10.8, 10.7, 50, 50}}, 0, 1},
        {"nested", {{10, 10, 100, 100}, {30, 30, 20, 20}}, 0, 1},
        {"touching", {{10, 10, 50, 50}, {60, 10, 50, 50}}, 0, 1},
        {"nearly touching", {{10, 10, 50, 50}, {62, 10, 50, 50}}, 0.05, 1},
        {"overlapping at a corner", {{10, 10, 100, 100}, {60, 60, 100, 100}}, 0, 3},
        {"crossing", {{100, 10, 20, 200}, {10, 100, 200, 20}}, 0, 3},
        {"beyond the screen", {{-50, -50, 100, 100}, {380, 280, 100, 100}}, 0, 2},
        {"bobbing letters", bobbingLetters(), 0.3, 0},
        {"scattered", scattered(60), ANY_WASTE, 0},
        {"so many that they are united", scattered(600), ANY_WASTE, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Damage damage;
        for (const Rect& rect : test.added) {
            damage.add(rect);
        }
        damage.settle(SCREEN);

        const Coverage wanted(test.added);
        const Coverage painted(damage.rects());
        for (std::size_t pixel = 0; pixel < wanted.pixels(); ++pixel) {
            ASSERT_LE(painted.at(pixel), 1) << "pixel " << pixel << " is painted twice";
            ASSERT_TRUE(wanted.at(pixel) == 0 || painted.at(pixel) == 1) << "pixel " << pixel << " is missed";
        }
        EXPECT_LE(damage.area(), wanted.covered() * (1 + test.allowedWaste));
        EXPECT_LE(damage.rects().size(), Damage::MAX_RECTS);
        if (test.rectCount != 0) {
            EXPECT_EQ(damage.rects().size(), test.rectCount);
        }
        for (const Rect& rect : damage.rects()) {
            EXPECT_EQ(rect, rect.roundedOut());
        }
    }
}

TEST(DamageTest, CoveringMostOfTheScreenPaintsItWhole)
{
    Damage most;
    most.add({0, 0, 400, 150});
    most.add({0, 160, 400, 130});
    most.settle(SCREEN);
    EXPECT_EQ(most.rects(), std::vector<Rect>{SCREEN});

    Damage half;
    half.add({0, 0, 400, 100});
    half.add({0, 200, 400, 60});
    half.settle(SCREEN);
    EXPECT_EQ(half.rects().size(), 2U);
}

} // namespace
} // namespace plumwick
