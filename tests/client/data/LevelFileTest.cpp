/*
 * Writes small grid and solution files as text and checks what the two parsers keep, refuse and
 * report. The helpers wrap a fragment in the elements a file needs, so a case spells out only the
 * part it is about. The solution test depends on which cells of the sample grid are filled, so
 * moving a tile there changes its cases too. A refusal means both an empty result and a message on
 * stderr that names the file.
 */
#include "client/data/CLevelData.h"
#include "client/data/CSolutionData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plumwick {

namespace {

using ::testing::HasSubstr;

std::string grid(const std::string& tiles, const std::string& size = R"(width="4" height="3")")
{
    // The text starts with a UTF-8 byte order mark, so the grids accepted below also show that the
    // parser copes with one.
    return "\xEF\xBB\xBF<data><tiles " + size + ">" + tiles + "</tiles></data>";
}

std::string solution(const std::string& index)
{
    return R"(<data><map><tile index="0"/><tile index=")" + index + R"("/></map></data>)";
}

CLevelData sampleLevel()
{
    // A cell's index is y * width + x. In this grid of width 4 the tile at (3, 2) has index 2 * 4
    // + 3 = 11, and the wall at (1, 1) has index 5.
    const std::string text = grid(R"(
        <tile type="1" x="0" y="0" value="unread"/>
        <tile type="1" x="3" y="2" gameplay="Cannon" value="up"/>
        <tile type="2" x="1" y="0" gameplay="Freeze" value="4"/>
        <tile type="99" x="1" y="1" gameplay="Bomb" value="20"/>)");
    return CLevelData::fromText(text, "sample.xml").value();
}

TEST(LevelFile, AGridKeepsItsTilesByCellAndCountsNoWallTowardsAPair)
{
    const CLevelData level = sampleLevel();
    // The three tiles besides the wall make one pair with one left over. Counting the wall would
    // give four tiles and two pairs.
    EXPECT_EQ(level.nbPair, 1);
    // Without a gameplay the value has no meaning and is dropped.
    EXPECT_EQ(level.tileAt(0, 0)->value, "");
    EXPECT_EQ(level.tileAt(1, 0)->countInit, 4);
    EXPECT_TRUE(level.tileAtIndex(11)->isCannon());
    EXPECT_EQ(level.tileAt(3, 2)->index, 11);
    EXPECT_EQ(level.tileAt(1, 1)->count, 20);
    // A wall keeps the count of 20 from its attributes and still does not pass for a bomb.
    EXPECT_FALSE(level.tileAt(1, 1)->isBomb());
    EXPECT_EQ(level.tileAt(2, 2), nullptr);
    EXPECT_TRUE(CLevelData::fromText(grid("", R"(width="7" height="10")"), "largest.xml"));
}

TEST(LevelFile, AnUnusableGridIsRefusedByName)
{
    // The default size is 4 by 3, so x="4" and y="3" are the first positions outside the grid. The
    // refused sizes break one limit at a time, next to the 7 by 10 that is accepted above.
    for (const std::string& text : {
             std::string(),
             std::string("<data><tiles"),
             std::string("<data/>"),
             grid("", R"(width="2" height="3")"),
             grid("", R"(width="8" height="3")"),
             grid("", R"(width="3" height="2")"),
             grid("", R"(width="3" height="11")"),
             grid("", R"(width="wide" height="3")"),
             grid(R"(<tile type="1" x="4" y="0"/>)"),
             grid(R"(<tile type="1" x="0" y="3"/>)"),
             grid(R"(<tile type="1" x="-1" y="0"/>)"),
             grid(R"(<tile type="1" x="0"/>)"),
             grid(R"(<tile type="10" x="0" y="0"/>)"),
             grid(R"(<tile type="1" x="0" y="0" gameplay="Cannon" value="north"/>)"),
             grid(R"(<tile type="1" x="0" y="0" gameplay="Bomb"/>)"),
         }) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(CLevelData::fromText(text, "bad.xml")) << text;
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("bad.xml"));
    }
}

TEST(LevelFile, ASolutionMayOnlyNameTilesThatCanBeTapped)
{
    const CLevelData level = sampleLevel();
    // Index 0 comes first in the built solution and is a filled cell, so the second index alone
    // decides the outcome.
    EXPECT_EQ(CSolutionData::fromText(solution("11"), "good_sol.xml", level)->arraySol, (std::vector{0, 11}));

    // An empty cell, a wall, two cells outside the grid, and three kinds of nonsense.
    for (const std::string& text : {solution("2"), solution("5"), solution("12"), solution("-1"),
                                    solution("x"), solution("<"), std::string("<data/>")}) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(CSolutionData::fromText(text, "bad_sol.xml", level)) << text;
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("bad_sol.xml"));
    }
}

} // namespace

} // namespace plumwick
