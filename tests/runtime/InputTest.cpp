/*
 * Feeds touches, typing and activation changes to the app and checks which object answers, through
 * events, display state or text. Most tests first show a small scene, and coordinates are those of
 * the stage.
 */
#include "runtime/display/Input.h"

#include "MovieTest.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyEvent.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {
namespace {

using InputTest = MovieTest;

TEST_F(InputTest, ATouchGoesToTheTopmostObjectThatTakesIt)
{
    show(R"(<clip name="MAIN">
        <clip name="floor"><box width="600" height="600"/></clip>
        <button name="small" x="100" y="100"><box x="-5" y="-5" width="10" height="10"/></button>
        <clip name="ghost" touch="none"><button><box width="200" height="200"/></button></clip>
        <clip name="whole" x="200" touch="self"><button name="inner"><box width="90" height="90"/></button></clip>
        <clip name="cut" y="200" mask="0 0 50 50"><box width="90" height="90"/></clip>
        <clip name="turned" x="400" y="400" rotation="45"><box width="100" height="100" alpha="0"/></clip>
        <clip name="hidden" visible="false"><box width="600" height="600"/></clip></clip>)");
    // The small button is drawn from 95 to 105 yet takes a touch at 130, 25 past its edge, but not
    // at 135. The ghost and the hidden clip cover points without taking them. At {70, 240} the box
    // is there but the mask ends at 50. The turned box takes touches at alpha 0, and {460, 410}
    // lies within its bounds but outside its slanted edge.
    const std::vector<std::pair<Point, std::string>> cases{
        {{130, 130}, "small"}, {{135, 100}, "floor"},  {{240, 40}, "whole"},  {{40, 240}, "cut"},
        {{70, 240}, "floor"},  {{400, 500}, "turned"}, {{460, 410}, "floor"}, {{650, 650}, "stage"},
    };
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(app().stage().touchTarget(point).name(), name) << point.x << " " << point.y;
    }
}

TEST_F(InputTest, AButtonGivesWhenPressedAndTapsOnlyWhenReleasedOnItself)
{
    const auto clip =
        show(R"(<clip name="MAIN"><button name="bt"><box width="90" height="90"/></button></clip>)");
    Button& button = clip->button("bt");
    int taps = 0;
    // Listening on the parent shows that the tap travels up; adding 100 for a wrong target keeps
    // it from passing as a proper tap.
    clip->listen(TouchEvent::TAP, this,
                 [&](const Event& event) { taps += event.target == &button ? 1 : 100; });
    Input& input = app().input();

    input.down({40, 40});
    EXPECT_LT(button.childAt(0).width(), 90);
    input.move({300, 40});
    EXPECT_EQ(&button.childAt(0), &button.upState());
    input.up({300, 40});
    input.down({40, 40});
    // Deactivation drops the press, so the release on the button makes no tap.
    app().setActive(false);
    input.up({40, 40});
    EXPECT_EQ(taps, 0);

    tap("bt");
    button.setEnabled(false);
    tap("bt");
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, TypingEditsTheFocusedFieldByWholeCharacters)
{
    const auto clip = show(R"(<clip name="MAIN"><text name="line" width="200" height="30"/></clip>)");
    clip->text("line").setEditable(true);
    app().input().text("unheard");
    tap("line");
    // The line break is dropped, leaving "aéz". LEFT steps before the z, and BACKSPACE must remove
    // both bytes of the é before the ü goes in.
    app().input().text("aé\nz");
    app().input().key(KeyEvent(KeyEvent::LEFT));
    app().input().key(KeyEvent(KeyEvent::BACKSPACE));
    app().input().text("ü");
    EXPECT_EQ(textOf("line"), "aüz");
}

TEST_F(InputTest, LifecycleNotificationsStrictlyAlternate)
{
    std::string log;
    app().stage().listen(Stage::ACTIVATE, this, [&] { log += '+'; });
    app().stage().listen(Stage::DEACTIVATE, this, [&] { log += '-'; });
    // The app starts active, so the first true is silent, and so is each repeated value.
    for (const bool active : {true, false, false, true, true, false}) {
        app().setActive(active);
    }
    EXPECT_EQ(log, "-+-");
}

} // namespace
} // namespace plumwick
