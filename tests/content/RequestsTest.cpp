/*
 * Holds the names in the packed movies and the English texts against those that code and data ask
 * for, once for the game and once for the platform's sheets. A test with small made-up sources
 * shows that gaps are found at all, without which the empty results of the first two would prove
 * little. The last test keeps the packed data within a size.
 */
#include "Requests.h"

#include "host/CommandLine.h"
#include "runtime/movie/Movie.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace plumwick::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::uintmax_t MOST_PACKED_BYTES = 40'000'000;

// Symbols and sounds. The movie is read as the game reads it.
Names namesIn(const fs::path& movie)
{
    const std::string text = readFile(movie);
    const auto parsed = Movie::parse(text, movie.string());
    Names names;
    // The XML supplies the names and the parsed movie decides: a symbol that it does not define is
    // left out.
    for (const XmlDocument document(text); const XmlNode symbol : document.root().children()) {
        if (const char* name = symbol.attribute("name").value(); parsed->defines(name)) {
            names.emplace(name);
        }
    }
    return names;
}

using RequestsTest = AppTest;

TEST_F(RequestsTest, EverySymbolSoundAndKeyThatTheGameAsksForExistsAndNoKeyIsUnused)
{
    const Names keys = keysOf(dictionary("en"));
    // Keys, symbols and sounds share one set, because a literal alone does not tell which of them
    // it names.
    Names offered = keys;
    offered.merge(namesIn(packedResources() / "sound/sound.movie"));
    for (const auto& movie : fs::directory_iterator(packedResources() / "graph")) {
        offered.merge(namesIn(movie));
    }

    const Requests requests = Requests::of(Requests::Asker::GAME);
    EXPECT_THAT(requests.unanswered(offered), IsEmpty())
        << "Names of other kinds are listed in Requests.cpp.";
    // Only the keys are handed over, so a symbol or sound that nobody asks for does not fail the
    // test.
    EXPECT_THAT(requests.unasked(keys), IsEmpty());
}

TEST_F(RequestsTest, TheSameHoldsForTheSheets)
{
    const Names keys = keysOf(sheetTexts("en"));
    Names offered = keys;
    offered.merge(namesIn(packedResources() / "graph/SHEETS.movie"));

    const Requests requests = Requests::of(Requests::Asker::SHEETS);
    EXPECT_THAT(requests.unanswered(offered), IsEmpty());
    EXPECT_THAT(requests.unasked(keys), IsEmpty());
}

TEST_F(RequestsTest, AMissingNameIsFoundInCodeInAFamilyAndInData)
{
    Requests requests;
    // The character literal holding a double quote must be taken as one piece, or code and
    // literals after it would change places. "LEVEL" and "WIN" stand in a tracking statement and
    // are not expected below.
    requests.addCode(R"(
        // translate("IN_A_COMMENT")
        if (quote == '"') { tracker.track("LEVEL", "WIN"); }
        setText(field, won ? "TITLE" : "TITEL");
        playOneOf("sfx_ig_bomb_", 2);
        createClip("NEW_FAMILY_" + number);
    )",
                     "code");
    requests.addData(
        XmlDocument(R"(<a><level sound="zic_7"/><popup textBubbles="TITLE;SECOND"/></a>)").root(), "data");

    // "NEW_FAMILY_" is in no family, so it is reported with its open end. The level's "zic_7" is
    // offered, but the jingle derived from it is not.
    EXPECT_THAT(requests.unanswered({"TITLE", "sfx_ig_bomb_1", "zic_7"}),
                UnorderedElementsAre("code asks for TITEL", "code asks for sfx_ig_bomb_2",
                                     "code asks for NEW_FAMILY_", "data asks for SECOND",
                                     "data asks for jgl_ig_win_7"));
    EXPECT_THAT(requests.unasked({"TITLE", "IN_A_COMMENT"}), ElementsAre("IN_A_COMMENT"));
}

TEST(PackedDataTest, StaysUnderFortyMegabytes)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(defaultDataDirectory())) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LT(bytes, MOST_PACKED_BYTES);
    // A wrong or nearly empty directory would pass the upper limit; the lower one, 4,000,000
    // bytes, catches it.
    EXPECT_GT(bytes, MOST_PACKED_BYTES / 10) << "this cannot be all of it";
}

} // namespace
} // namespace plumwick::content
