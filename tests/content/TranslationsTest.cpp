/*
 * Compares the texts of each language with the English ones, for both the dictionary and the sheet
 * texts, and checks that two fonts can draw them. Two helpers turn a set of texts into a list of
 * readable faults, so an empty list means a pass and a failure names the key. A second test feeds
 * the helpers slips on purpose, to show that they do report.
 */
#include "Content.h"
#include "client/config/Constants.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace plumwick::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

Faults differences(const Texts& english, const Texts& translated)
{
    Faults faults;
    for (const std::string& key : keysOf(english)) {
        if (!translated.contains(key)) {
            faults.push_back(key + " is missing");
        }
    }
    for (const std::string& key : keysOf(translated)) {
        const std::string& text = translated.find(key)->second;
        // Goes first because find() reaches just one of the entries: B with "b" and "bb" gives the
        // single fault "B stands twice", and neither text is compared. The English lookup in the
        // last branch relies on the contains() test before it.
        if (translated.count(key) > 1) {
            faults.push_back(key + " stands twice");
        } else if (!english.contains(key)) {
            faults.push_back(key + " has no English text");
        } else if (text.empty()) {
            faults.push_back(key + " is empty");
        } else if (patternsIn(text) != patternsIn(english.find(key)->second)) {
            faults.push_back(key + " has other patterns");
        }
    }
    return faults;
}

Faults undrawable(const Texts& texts)
{
    Faults faults;
    for (const auto& [key, text] : texts) {
        for (const std::string_view font : {Constants::FONT_1, Constants::FONT_2}) {
            if (const std::string missing = missingGlyphs(text, font); !missing.empty()) {
                faults.push_back(key + ": " + std::string(font) + " lacks " + missing);
            }
        }
    }
    return faults;
}

using TranslationsTest = AppTest;

TEST_F(TranslationsTest, EveryLanguageHasEachKeyOnceWithTheSamePatternsAndEveryGlyph)
{
    for (const auto read : {dictionary, sheetTexts}) {
        // With both sides empty, the comparisons below would pass without having compared
        // anything.
        ASSERT_THAT(read("en"), testing::Not(IsEmpty()));
        for (const std::string& language : LANGUAGES) {
            EXPECT_THAT(differences(read("en"), read(language)), IsEmpty()) << language;
            EXPECT_THAT(undrawable(read(language)), IsEmpty()) << language;
        }
    }
}

TEST_F(TranslationsTest, EachKindOfSlipIsFound)
{
    // F differs in its text but keeps the pattern [N], so it must give no fault.
    const Texts english{{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "[NAME]"}, {"E", "Level %"}, {"F", "[N]!"}};
    const Texts slipped{{"B", "b"},      {"B", "bb"},    {"C", ""}, {"D", "[NOM]"},
                        {"E", "Niveau"}, {"F", "¡[N]!"}, {"G", "g"}};
    EXPECT_THAT(differences(english, slipped),
                UnorderedElementsAre("A is missing", "B stands twice", "C is empty", "D has other patterns",
                                     "E has other patterns", "G has no English text"));
    EXPECT_THAT(undrawable({{"A", "Œil ☃"}}),
                ElementsAre("A: TitanOne lacks U+2603", "A: ArialBold lacks U+2603"));
}

} // namespace
} // namespace plumwick::content
