/*
 * Puts one text field at a time on the stage, with a box chosen to provoke one fault, and compares
 * what the proofreader reports. The reader keeps what it has read, which the last test uses to ask
 * which texts were not shown.
 */
#include "Proofreader.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace plumwick::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProofreaderTest : public AppTest {
protected:
    // Empties the stage first, so that a field of an earlier case cannot add its faults to this
    // one.
    Faults readAlone(const std::string& text, const Rect& box)
    {
        const auto field = makeRef<TextField>(box.width, box.height);
        field->setFormat({.font = "TitanOne", .size = 20});
        field->setPosition(box.x, box.y);
        field->setText(text);
        app().stage().removeChildren();
        app().stage().addChild(field);
        return reader.readStage();
    }

    Proofreader reader;
};

TEST_F(ProofreaderTest, FindsEachKindOfFault)
{
    struct Case {
        std::string text;
        Rect box;
        std::string fault;
    };
    const Rect roomy{0, 0, 400, 100};
    const std::vector<Case> cases{
        {"12 COMMON_CLICS", roomy, "shows a raw key"},
        {"Level [ID_STORY]", roomy, "shows a pattern"},
        {"Snow ☃", roomy, "lacks U+2603"},
        {"Far too many words for one line", {0, 0, 100, 24}, "does not fit"},
        {"Abzeichen", {0, 0, 50, 100}, "splits a word"},
        {"Squeezed", {0, 0, 400, 15}, "is shrunken"},
        {"Over the edge", {600, 0, 400, 100}, "leaves the screen"},
    };
    for (const Case& each : cases) {
        // ElementsAre with a single matcher also fails on a second fault, so a case must provoke
        // its own fault and no other.
        EXPECT_THAT(readAlone(each.text, each.box), ElementsAre(HasSubstr(each.fault)));
    }
    EXPECT_THAT(readAlone("OK", {600, 0, 400, 100}), IsEmpty()) << "only the empty end of the field is cut";
}

TEST_F(ProofreaderTest, KnowsWhatItHasNotSeen)
{
    readAlone("Destroy 3 walls", {0, 0, 400, 100});
    const Texts texts{{"WALLS", "Destroy [NB_WALLS] walls"}, {"BOMBS", "Let no bomb explode"}};
    // The "3" on the screen stands where the text has [NB_WALLS], and WALLS still counts as seen.
    EXPECT_THAT(reader.unseen(texts), ElementsAre("BOMBS"));
}

} // namespace
} // namespace plumwick::content
