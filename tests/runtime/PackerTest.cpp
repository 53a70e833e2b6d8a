/*
 * Runs the packer on a small project written to a temporary directory and checks its list of
 * mistakes and the files it puts out. The constructor writes what a project needs, draw() replaces
 * the drawing, and pack() writes a movie and packs everything. Output and cache stay in place
 * between the calls of one test, so a second pack() shows what is done again. The last test needs
 * no project and checks expressions alone.
 */
#include "pack/Packer.h"

#include "pack/Expression.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PackerTest : public testing::Test {
protected:
    PackerTest()
    {
        // Empty files will do for the fonts, as no test here looks inside them.
        project.write("assets/fonts/node_modules/@fontsource/titan-one/files/titan-one-latin-400-normal.woff",
                      "");
        project.write("assets/fonts/node_modules/@fontsource/arimo/files/arimo-latin-700-normal.woff", "");
        project.write("assets/drawings/palette.svg", "<svg/>");
        project.write("data/locale/en.xml", "<dico/>");
        draw("red");
    }

    void draw(const std::string& colour)
    {
        // The symbol "broken" has to begin on the second line, because a mistake in it is expected
        // at a.svg:2.
        project.write("assets/drawings/a.svg",
                      R"(<svg><symbol id="dot" viewBox="-5 -5 10 10"><circle r="4" fill=")" + colour +
                          R"("/></symbol>
                         <symbol id="broken" viewBox="0 0 1 1"><use href="#absent"/></symbol></svg>)");
    }

    std::vector<std::string> pack(const std::string& symbols)
    {
        project.write("assets/movies/A.movie", "<movie>\n" + symbols + "\n</movie>");
        return Packer(project.path(), project.path() / "out", project.path() / "cache").pack();
    }

    std::string packedMovie() const
    {
        // Throws if the packer wrote no movie, so call it after a pack() that succeeded.
        return project.read("out/resource/master/resource/graph/A.movie").value();
    }

    TempDirectory project;
};

TEST_F(PackerTest, AMistakeIsNamedWithItsFileAndLine)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<box width="1"></clip>)", "mismatch"},
        {R"(<picture src="a.svg#absent"/>)", "absent"},
        {R"(<picture src="b.svg#dot"/>)", "b.svg"},
        {R"(<picture src="a.svg#broken"/>)", "a.svg:2"},
        {R"(<box width="1" height="wide"/>)", "wide"},
        {R"(<box width="1" height="1" colur="#fff"/>)", "colur"},
        {R"(<place symbol="absent"/>)", "absent"},
        {R"(<frame at="1" do="jump absent"/>)", "absent"},
        {R"(<frame at="2"/>)", "no frame"},
        {R"(<clip x="{absent + 1}"/>)", "absent"},
    };
    for (const auto& [child, word] : cases) {
        EXPECT_THAT(pack("<clip name=\"A\">\n" + child + "\n</clip>"),
                    ElementsAre(AllOf(HasSubstr("A.movie:3"), HasSubstr(word))));
    }
}

TEST_F(PackerTest, TemplatesExpandAndUnusedBuildingBlocksAreLeftOut)
{
    // With a count of 3 the gap becomes 15, and i runs from 1 to 3 inclusive. Leaving out 2 gives
    // x of 15 and 45. The content follows the repeated clips; "with" gives y="7" to the first
    // clip, while the second keeps its own 8.
    EXPECT_THAT(pack(R"(<clip name="unused"/>
        <template id="row" count="?" gap="{count * 5}">
          <clip><repeat var="i" from="1" to="{count}"><if test="{i != 2}"><clip x="{i * gap}"/></if></repeat><content/></clip>
        </template>
        <row name="A" count="3"><with y="7"><clip/><clip y="8"/></with></row>)"),
                IsEmpty());
    EXPECT_EQ(
        packedMovie(),
        R"(<movie><clip name="A"><clip x="15"/><clip x="45"/><clip y="7"/><clip y="8"/></clip></movie>)");
}

TEST_F(PackerTest, OnlyAChangedDrawingIsBakedAgainAndItsOldPictureGoes)
{
    const std::string movie = R"(<picture name="A" src="a.svg#dot"/>)";
    const Path pictures = project.path() / "out/resource/master/pictures";
    ASSERT_THAT(pack(movie), IsEmpty());
    const Path first = filesIn(pictures).at(0);
    const auto written = std::filesystem::last_write_time(first);
    ASSERT_THAT(pack(movie), IsEmpty());
    // An unchanged time of writing shows that the second run left the picture alone.
    EXPECT_EQ(std::filesystem::last_write_time(first), written);

    draw("blue");
    ASSERT_THAT(pack(movie), IsEmpty());
    // The new picture has another file name, and being the only element it shows that the old file
    // was removed.
    EXPECT_THAT(filesIn(pictures), ElementsAre(Not(first)));
    EXPECT_THAT(
        project.read("out/resource/master/locale/en/resource.xml").value(),
        AllOf(HasSubstr(R"(id="resource.graph.A.movie")"), HasSubstr(R"(id="resource.i18n.i18n.xml")")));
}

TEST(ExpressionTest, FollowsTheUsualPrecedenceAndSkipsTheBranchNotTaken)
{
    const Variables variables{{"n", "4"}, {"word", "cat"}, {"none", ""}};
    // Variables are text but calculate as numbers: 10 - 4 - 1 goes from left to right and gives 5,
    // and 4 / 8 keeps its fraction. A true comparison gives 1. An empty value counts as false, so
    // the choice falls on pick(), whose 2 selects the second of the values after it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{1 + 2 * n} {(1 + 2) * -n}", "9 -12"},    {"{10 - n - 1}/{n / 8}", "5/0.5"},
        {"{word == 'cat' && n >= 4}", "1"},         {"{none ? none * 2 : pick(2, 'a', word)}", "cat"},
        {"{max(1, n, 3)} {round(cos(90))}", "4 0"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(substitute(text, variables), value);
    }
}

} // namespace
} // namespace plumwick
