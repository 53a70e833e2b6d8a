/*
 * Exercises dictionaries, translation, number formatting and the fitting of text into fields.
 * Dictionaries are filled from XML or JSON into named stores of one shared manager, and lookups
 * then read them by key. The layout tests build their fields with fieldWith() and compare the
 * sizes and positions that the formatting calls return or leave in the field.
 */
#include "../FrameworkTest.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/text/Translate.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

using Dictionaries = CDictionaryManager;
using Formats = CTextFormatManager;
using TextTest = FrameworkTest;

// The numbers are the box width, the box height and the font size, in that order; as all are
// doubles, a mix-up still compiles.
Ref<TextField> fieldWith(std::string_view text, double width, double height, double size)
{
    auto field = makeRef<TextField>(width, height);
    Formats::applyFontToTextField(*field, "TitanOne", size);
    field->setText(text);
    return field;
}

TEST_F(TextTest, TranslatesWithAtMostThreeReplacementsAPattern)
{
    // "FOUR" appears twice and the later text wins. An element without an id does not disturb the
    // others.
    const XmlDocument file(R"(<dico><elt id="FOUR">old</elt><elt id="FOUR"><![CDATA[[V] [V] [V] [V]]]></elt>
        <elt id="ONE">[V] &amp; more</elt><elt id="EMPTY"/><elt>no id</elt></dico>)");
    Dictionaries::getInstance().addContent(file.root(), Dictionaries::CONTENT_XML, "dico_common_en");

    EXPECT_EQ(translate("FOUR"), "[V] [V] [V] [V]");
    EXPECT_EQ(translate("FOUR", {{"[V]", 12}}), "12 12 12 [V]");
    // Each replacement searches the text anew, including what the last one put in: "[V]" becomes
    // "+[V]", "++[V]" and "+++[V]", then the limit of three stops it.
    EXPECT_EQ(translate("ONE", {{"[V]", "+[V]"}}), "+++[V] & more");
    // Patterns are applied in order, so the second one finds the "[W]" that the first one wrote.
    EXPECT_EQ(translate("ONE", {{"[V]", "[W]"}, {"[W]", 0.5}}), "0.5 & more");
    EXPECT_EQ(translate("EMPTY"), "");
    // An unknown key comes back as it is, and replacements do not touch it.
    EXPECT_EQ(translate("[V]", {{"[V]", 1}}), "[V]");
}

TEST_F(TextTest, FiltersChooseTheKeysThatAreAdded)
{
    Dictionaries& store = Dictionaries::getInstance();
    const std::string json = R"({"B_0": "x", "A_1": "a", "A_2": 2, "B_1": "y", "A_3": "c"})";
    store.addContentWithFilters(json, Dictionaries::CONTENT_JSON, "with", {"A_"});
    store.addContentWithNotFilters(json, Dictionaries::CONTENT_JSON, "without", {"A_"});
    // Content that does not fit its stated type leaves an empty dictionary and raises no error.
    store.addContent(json, Dictionaries::CONTENT_XML, "mismatched");
    // Picking by key keeps the first "B", whereas addContent() keeps the last of a repeated id.
    store.getTextsToDico({"B"}, XmlDocument(R"(<d><e id="A">a</e><e id="B">b</e><e id="B">c</e></d>)").root(),
                         "picked");

    // "A_3" matches too but is not expected: the keys are taken as one run, which starts at "A_1"
    // and ends at "B_1". The opposite filter has no such end and takes "B_1" after the "A_" keys.
    // The number 2 is stored as text.
    EXPECT_EQ(store.getDictionary("with")->contents, (TextMap{{"A_1", "a"}, {"A_2", "2"}}));
    EXPECT_EQ(store.getDictionary("without")->contents, (TextMap{{"B_0", "x"}, {"B_1", "y"}}));
    EXPECT_EQ(store.getDictionary("picked")->contents, (TextMap{{"B", "b"}}));
    EXPECT_THAT(store.getDictionary("mismatched")->contents, IsEmpty());
    EXPECT_EQ(store.getDictionary("unknown", false), nullptr);
}

TEST_F(TextTest, TagsAreExpandedToADepthAndFromFallbacks)
{
    Dictionaries& store = Dictionaries::getInstance();
    store.addContent(R"({"LOOP": "a{*LOOP*}", "MIXED": "{*FAR*} {*open"})");
    store.addContent(R"({"FAR": "first"})", Dictionaries::CONTENT_JSON, "one");
    store.addContent(R"({"FAR": "last"})", Dictionaries::CONTENT_JSON, "two");

    // Three levels are expanded, each adding an "a"; the tag left after that turns into its bare
    // key.
    EXPECT_EQ(store.getContentRecursively("LOOP"), "aaaLOOP");
    // When several fallbacks know a key, the last one listed wins. The unclosed tag stays in the
    // text and is logged with the key it was found in.
    EXPECT_EQ(store.getContentRecursively("MIXED", Dictionaries::DICT_DEFAULT, 3, {"one", "two"}),
              "last {*open");
    EXPECT_THAT(takeLog(), ElementsAre("Warning: Invalid tag format detected in MIXED"));
}

TEST_F(TextTest, NumbersFollowTheirLocale)
{
    EXPECT_EQ(Formats::intFormatter(0, "en-US"), "0");
    EXPECT_EQ(Formats::intFormatter(-123, "en-US"), "-123");
    EXPECT_EQ(Formats::intFormatter(-1'000'000), "-1,000,000");
    EXPECT_EQ(Formats::numberFormatter(1234.567, "de-DE", 2), "1.234,57");
    EXPECT_EQ(Formats::zeroPad(7, 3), "007");
    // Positions count characters from 0, not bytes, as "é" takes two bytes in UTF-8. Position 3
    // lies past the end and changes nothing.
    EXPECT_EQ(Formats::switchCharacterInString("été", "a", 2), "éta");
    EXPECT_EQ(Formats::switchCharacterInString("été", "a", 3), "été");
}

TEST_F(TextTest, CentringMovesTheFieldEachTime)
{
    const auto field = fieldWith("12", 100, 80, 20);
    const double step = (80 - field->textHeight()) / 2 - 5;
    Formats::centerTextVertically(*field);
    EXPECT_DOUBLE_EQ(field->y(), step);
    // The box is as high as the text, so the shift is 0 / 2 - 5 = -5. It is added to the present
    // position and does not replace it.
    Formats::centerTextVertically(*field, Rect{0, 0, 100, field->textHeight()});
    EXPECT_DOUBLE_EQ(field->y(), step - 5);
}

TEST_F(TextTest, FittingFillsTheFieldWithinTheLimitsAndAddsNoLine)
{
    // Growth stops at 50 however much room there is, and shrinking stops at 6 even in a field only
    // 2 high.
    EXPECT_EQ(Formats::adjustTextSizeToTextField(*fieldWith("Hi", 900, 300, 20)), 50);
    EXPECT_EQ(Formats::adjustTextSizeToTextField(*fieldWith("Hi", 900, 2, 20)), 6);

    const auto narrow = fieldWith("Play again", 200, 400, 10);
    const double size = Formats::adjustTextSizeToTextField(*narrow);
    EXPECT_EQ(narrow->lineCount(), 1);
    // Proves that the size found is the largest: one more either wraps the text or overruns the
    // width of 200, counting a margin of 5.
    Formats::changeSizeToTextField(*narrow, size + 1);
    EXPECT_TRUE(narrow->lineCount() > 1 || narrow->textWidth() + 5 > 200);
}

TEST_F(TextTest, ARegisteredFormatReachesEveryStateOfAButton)
{
    Button button(makeRef<Container>(), makeRef<Container>(), makeRef<Container>());
    for (const auto& state : button.states()) {
        state->addChild(fieldWith("", 100, 40, 20));
    }
    // The format gives only a size. The fields start with TitanOne at 20, and each must end up
    // with Arial at 9, without embedded fonts and with the tags removed from the label.
    Formats::getInstance().registerFormat("small", {.size = 9}, true);
    Formats::getInstance().setButtonLabel(button, CFormattedString{"<b>Go</b>", "small"});

    for (const auto& state : button.states()) {
        const auto& label = dynamic_cast<const TextField&>(state->childAt(0));
        EXPECT_EQ(label.text(), "Go");
        EXPECT_EQ(label.format(), (TextFormat{.font = "Arial", .size = 9}));
        EXPECT_FALSE(label.embedFonts);
    }
}

} // namespace
} // namespace plumwick
