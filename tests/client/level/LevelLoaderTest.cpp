/*
 * Tests the loading of a level's files and the choice of its background. `loads` runs a
 * `LevelLoader` and reports whether its callback came, which is how the tests tell success from
 * failure. The background tests look up definitions in the resource manager to see which movies
 * are held at that moment.
 */
#include "client/controller/level/LevelLoader.h"

#include "client/display/level/LevelBackground.h"
#include "framework/resources/CResourceManager.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::HasSubstr;

class LevelLoaderTest : public PlayerTest {
protected:
    // A failure shows only as an answer that does not come, so each failing load waits out the
    // whole limit of 60.
    bool loads(const CLevelDescClient& desc)
    {
        bool answered = false;
        const LevelLoader loader(desc,
                                 {this, [&](const CLevelData&, const CSolutionData&) { answered = true; }});
        return waitUntil([&] { return answered; }, 60);
    }

    static std::shared_ptr<const Movie> movieOf(std::string_view linkageName)
    {
        return CResourceManager::getInstance().getDefinition(linkageName);
    }
};

TEST_F(LevelLoaderTest, TheBackgroundStaysLoadedUntilTheChapterChanges)
{
    ASSERT_TRUE(loads(level(1)));
    // Holding the pointer keeps the address from being reused, so equality below proves that the
    // movie was not loaded again. The lookup after level 16 must come back empty even though the
    // test still holds it.
    const auto orchard = movieOf("GAME_BG_1_1");
    ASSERT_TRUE(orchard);
    ASSERT_TRUE(loads(level(15)));
    EXPECT_EQ(movieOf("GAME_BG_1_1"), orchard);

    ASSERT_TRUE(loads(level(16)));
    EXPECT_FALSE(movieOf("GAME_BG_1_1"));
    EXPECT_TRUE(movieOf("GAME_BG_2_1"));
}

TEST_F(LevelLoaderTest, AnUnusableFileIsNamedAndLeavesTheLevelUnbuilt)
{
    const TempDirectory data;
    // The files are damaged in a copy, and the relaunch makes the game read from it.
    std::filesystem::copy(options.dataDirectory, data.path(), std::filesystem::copy_options::recursive);
    const std::string folder = "resource/master/resource/level/chap1/";
    data.write(folder + "chap1_1_sol.xml", R"(<level><map><tile index="1"/></map></level>)");
    data.write(folder + "chap1_2.xml", R"(<level><tiles width="8" height="3"/></level>)");
    data.write(folder + "chap1_3.xml", "<level><tiles");
    std::filesystem::remove(data.path() / folder / "chap1_4_sol.xml");
    options.dataDirectory = data.path();
    relaunch();
    CLevelDescClient unlisted = level(5);
    unlisted.path = "chap9_9.xml";

    for (const auto& [desc, file] : {std::pair{level(1), "chap1_1_sol.xml"},
                                     {level(2), "chap1_2.xml"},
                                     {level(3), "chap1_3.xml"},
                                     {level(4), "chap1_4_sol.xml"},
                                     {unlisted, "chap9_9.xml"}}) {
        ::testing::internal::CaptureStderr();
        // The output is captured anew for each level, so a file named by an earlier failure cannot
        // satisfy this check.
        EXPECT_FALSE(loads(desc));
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(file));
    }
    // The untouched level 5 still loads after five failures in the same run.
    EXPECT_TRUE(loads(level(5)));
}

TEST(LevelBackgroundTest, ALevelsOwnBackgroundComesBeforeThatOfItsThirdOfTheChapter)
{
    CLevelDescClient desc;
    desc.bg = "GAME_BG_1_1";
    // The clip's number follows the story's place in its chapter: 20 still gives the first, 21 the
    // second. The level's own background is passed over here because it belongs to another movie.
    for (const auto& [story, clip] :
         {std::pair{16, "GAME_BG_2_1"}, {20, "GAME_BG_2_1"}, {21, "GAME_BG_2_2"}, {30, "GAME_BG_2_3"}}) {
        desc.idStory = story;
        EXPECT_EQ(backgroundClipName(desc, "GAME_BG_2_OPTIM"), clip);
    }
    // The story is still 30, so this name can only come from `desc.bg`.
    EXPECT_EQ(backgroundClipName(desc, "GAME_BG_1_OPTIM"), "GAME_BG_1_1");
}

} // namespace
} // namespace plumwick
