/*
 * Checks how tutorials are read from XML, when one is due, and how its steps play, are passed over
 * or are replaced. Most tests put markup together with the small builders below and start it
 * through the base fixture. They then tap their own way or let passTutorials() do it, and compare
 * the callbacks counted in endings with the tracker records, the views left and the texts shown.
 */
#include "TutorialTest.h"
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CCtrlMyData.h"
#include "client/tuto/CTutoData.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "framework/text/CDictionaryManager.h"
#include "runtime/display/Clip.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

using ::testing::HasSubstr;

class DirectorTest : public TutorialTest {
protected:
    void SetUp() override
    {
        // The word is added after the launch, to the dictionary of the settings then current. Its
        // pattern is filled in on screen, where HELLO reads "Hello Player".
        TutorialTest::SetUp();
        const XmlDocument words("<dico><elt id='HELLO'>Hello [FIRST_NAME_PLAYER]</elt></dico>");
        CDictionaryManager::getInstance().addContent(words.root(), CDictionaryManager::CONTENT_XML,
                                                     Settings::current().commonDictionary());
    }
};

// The attributes are pasted in as they stand, so callers pass complete name='value' pairs and
// avoid characters that XML reserves.
std::string popup(const std::string& attributes, const std::string& action = "tuto")
{
    return "<step type='popup' action='" + action + "'><popup " + attributes + "/></step>";
}

std::string dialogue(const std::string& clip, const std::string& lines)
{
    return "<step type='dial'><dials liaison='" + clip + "'>" + lines + "</dials></step>";
}

const std::string TRACK = "<step type='track'><track d1='category' d2='action' d3='label'/></step>";
const std::string POPUP = popup("liaison='POPUP_TUTO' button='bt_continue'");
const std::string TWO_LINES = "<dial/><dial/>";

// Zero after a tutorial means that it has cleared its layer.
int viewsOnScreen()
{
    return CLayerManager::getInstance().getLayer(Constants::LAYER_TUTO)->childCount();
}

TEST(TutorialFileTest, AttributesAreReadStrictly)
{
    const XmlDocument file(R"(
        <tuto id="a" tuto="TRUE">
          <step type="popup" action="like">
            <popup action="share" bubbles="" textBubbles="a; b;" sizeTextBubbles="22" sizeTextTuto="big"/>
          </step>
          <!-- <step type="track"><track/></step> -->
          <step type="dial"><dials liaison="D"><dial id="2.9" disableBtNext="1"/><dial disableBtEmpty="true"/></dials></step>
        </tuto>)");
    // No game is launched for this test; the parser gets a document and returns plain data. The
    // step inside the XML comment must not count, which leaves two.
    const CTutoData tuto = CTutoData::parseXML(file.root());
    EXPECT_EQ(tuto.show, "intro");
    // Flags need the exact word "true": "TRUE" here and "1" on the first line below both read as
    // false.
    EXPECT_FALSE(tuto.tuto);
    ASSERT_EQ(tuto.steps.size(), 2U);

    const auto& record = std::get<CPopupData>(tuto.steps[0].data);
    // The action of the step wins over the "share" on its popup element.
    EXPECT_EQ(record.action, "like");
    // An empty list attribute gives one empty entry, and a closing semicolon adds another at the
    // end. Blanks are kept, as in " b".
    EXPECT_THAT(record.bubbles, ::testing::ElementsAre(""));
    EXPECT_THAT(record.textBubbles, ::testing::ElementsAre("a", " b", ""));
    EXPECT_TRUE(record.sizeTextBubbles.empty());
    // A size that is not a number becomes 0, while a line without any size gets 25. The id "2.9"
    // is cut to 2.
    EXPECT_EQ(record.sizeTextTuto, 0);

    const auto& lines = std::get<DialogueData>(tuto.steps[1].data).dial;
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].id, 2);
    EXPECT_EQ(lines[0].sizeText, 25);
    EXPECT_FALSE(lines[0].disableBtNext);
    EXPECT_TRUE(lines[1].disableBtEmpty);
}

TEST_F(DirectorTest, ATutorialIsDueOnceUntilItsLevelIsPlayedUnlessForced)
{
    useFile(
        R"(<tuto id="once" type="map" levelId="a"/> <tuto id="always" type="map" levelId="b" tuto="true"/>)");
    const CSaveLevel played;
    // Without a save the level counts as not yet played; passing one makes an unforced tutorial no
    // longer due.
    const auto isDue = [](const char* levelId, const CSaveLevel* save = nullptr) {
        return director().hasTuto(CTutoManager::MAP, levelId, save);
    };
    EXPECT_FALSE(isDue("a", &played));
    EXPECT_FALSE(director().hasTuto(CTutoManager::INGAME, "a", nullptr));
    EXPECT_FALSE(director().hasTuto(CTutoManager::MAP, "a", nullptr, CTutoManager::SHOW_END));

    // Starting a tutorial by its id does not mark it as shown, so "a" is still due afterwards.
    director().showTutoDebug("once");
    EXPECT_TRUE(isDue("a"));
    show("a");
    show("b");
    show("a level without any");
    // All three calls are answered, even the one for a level with no tutorial, so a caller that
    // waits for the callback can go on.
    EXPECT_EQ(endings, 3);
    EXPECT_FALSE(isDue("a"));
    EXPECT_TRUE(isDue("b", &played));

    director().resetArrayTuto();
    EXPECT_TRUE(isDue("a"));
    // The flag overrides the save that made "a" not due at the start of the test.
    Constants::DEBUG_FORCE_TUTO = true;
    EXPECT_TRUE(isDue("a", &played));
}

TEST_F(DirectorTest, StepsPlayInOrderAndAreTrackedUntilTheLevelIsLost)
{
    // Only the first popup needs a tap. The unknown step type and the unknown popup action are
    // passed over, and the track step sends its record once that popup has ended.
    play(POPUP + "<step type='dance'/>" + popup("", "dance") + TRACK);
    EXPECT_EQ(records(), Texts());
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(passTutorials(*game), 1);
    EXPECT_EQ(records(), Texts{"category/action/label"});
    EXPECT_EQ(endings, 1);

    // This is the level that play() uses. Once it has a fail, the same track step leaves no
    // record.
    turn([] { CCtrlMyData::getInstance().addFail("chap1_1"); });
    play(TRACK);
    EXPECT_EQ(records(), Texts());
}

TEST_F(DirectorTest, AStepThatCouldTrapThePlayerIsReportedAndPassedOver)
{
    // Each step is paired with a fragment that its complaint must contain. The energy clip takes
    // exactly two lines: one is refused as needing "more than 1", three as needing "fewer than 3".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<step type='dial'/>", "child element"},
        {popup("liaison='POPUP_NONE' button='bt_continue'"), "POPUP_NONE"},
        {popup("liaison='POPUP_TUTO' button='bt_none'"), "bt_none"},
        {popup("liaison='POPUP_TUTO' button='cat'"), "cat"},
        {popup("liaison='POPUP_TUTO'"), "POPUP_TUTO"},
        {popup("liaison='POPUP_BUY_BOOSTER' button='bt_buy'"), "hides its button"},
        {popup("liaison='POPUP_QUIT'", "like"), "like_graph"},
        {popup("liaison='POPUP_LOSE' button='bt_ok'"), "does not open"},
        {dialogue("DIAL_NONE", TWO_LINES), "DIAL_NONE"},
        {dialogue("POPUP_TUTO", ""), "never ends"},
        {dialogue("DIAL_TUTO_ENERGY", "<dial/>"), "more than 1"},
        {dialogue("DIAL_TUTO_ENERGY", TWO_LINES + "<dial/>"), "fewer than 3"},
        {dialogue("DIAL_TUTO_ENERGY", "<dial/><dial disableBtNext='true'/>"), "no button to end line 2"},
        // Its touch area is there for the first line only.
        {dialogue("DIAL_TUTO_EAGLE_EYE", "<dial/><dial disableBtNext='true'/>"), "no button to end line 2"},
    };
    for (const auto& [step, complaint] : cases) {
        SCOPED_TRACE(step);
        endings = 0;
        ::testing::internal::CaptureStderr();
        // The sound popup behind the bad step shows that the tutorial goes on: one pass ends it.
        // The complaint is written while the tutorial starts, so the capture has to begin before
        // this call.
        play(step + POPUP);
        EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                    ::testing::AllOf(HasSubstr("tutorial test: step 1"), HasSubstr(complaint)));
        EXPECT_EQ(passTutorials(*game), 1);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(viewsOnScreen(), 0);
    }
}

TEST_F(DirectorTest, ALineWithoutATouchAreaEndsByTheNextButton)
{
    play(dialogue("DIAL_TUTO_EAGLE_EYE", TWO_LINES));
    EXPECT_EQ(passTutorials(*game), 2);
}

TEST_F(DirectorTest, APopupOpensWithoutAMissingIllustrationOrField)
{
    ::testing::internal::CaptureStderr();
    // Fields and texts are paired by position. "a" is lost with the missing txt_none, but HELLO
    // still reaches txt_4, and the popup can be passed as usual.
    play(popup("liaison='POPUP_TUTO' button='bt_continue' liaisonAnim='TUTO_NONE' contAnim='tuto_window' "
               "bubbles='txt_none;txt_4' textBubbles='a;HELLO'"));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::AllOf(HasSubstr("TUTO_NONE"), HasSubstr("txt_none")));
    EXPECT_EQ(textOf("POPUP_TUTO/txt_4"), "Hello Player");
    EXPECT_EQ(passTutorials(*game), 1);
}

TEST_F(DirectorTest, ATutorialStartedOverAnotherLeavesNoViewAndNobodyWaiting)
{
    useFile("<tuto id='first' type='map' levelId='a'>" + dialogue("DIAL_TUTO_ENERGY", TWO_LINES) + TRACK +
            "</tuto>" + "<tuto id='second'>" + POPUP + "</tuto>");
    show("a");
    // An unknown id leaves the running tutorial alone.
    turn([] { director().showTutoDebug("no such id"); });
    EXPECT_TRUE(shows("DIAL_TUTO_ENERGY"));

    turn([] { director().showTutoDebug("second"); });
    // One view means that the first tutorial's dialogue was taken down. Its callback is still owed
    // here and comes once, when the second tutorial ends.
    EXPECT_EQ(viewsOnScreen(), 1);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(passTutorials(*game), 1);
    EXPECT_EQ(viewsOnScreen(), 0);
    EXPECT_EQ(endings, 1);
    // The track step of the first tutorial was never reached, so nothing was sent.
    EXPECT_EQ(records(), Texts());
}

TEST_F(DirectorTest, ALineEndsOnlyByItsOwnButtonAndThenSendsItsAction)
{
    Texts targets;
    CEventManager::getInstance().listen("ACT", this, [&](const Event& event) {
        targets.push_back(CEventWithParam::dataOf<std::string>(event));
    });
    play(dialogue("DIAL_TUTO_EAGLE_EYE",
                  "<dial idText='HELLO' idTextButton='COMMON_OK' action='ACT' target='3_0'/>"
                  "<dial idText='Bye' idTextButton='COMMON_OK' disableBtEmpty='true'/>"));
    // The first line ends by its touch area, so this tap must change nothing: its text stays, and
    // the next button carries no label although the line names one.
    tap("bt_next");
    frames(ENTRANCE_FRAMES);
    EXPECT_EQ(textOf("dial_bubble/txt"), "Hello Player");
    EXPECT_EQ(textOf("DIAL_TUTO_EAGLE_EYE/bt_next/txt"), "");

    tap("bt_empty");
    // Too early: the clip is on its way to the next line.
    tap("bt_next");
    frames(ENTRANCE_FRAMES);
    EXPECT_EQ(textOf("dial_bubble/txt"), "Bye");
    // The second line switches the touch area off, so the next button takes over and gets its
    // label.
    EXPECT_EQ(textOf("DIAL_TUTO_EAGLE_EYE/bt_next/txt"), "OK");

    // One line is left to pass, which proves that the early tap did not end it.
    EXPECT_EQ(passTutorials(*game), 1);
    EXPECT_EQ(targets, Texts{"3_0"});
}

} // namespace
} // namespace plumwick
