/*
 * Builds small movies from XML, steps them frame by frame and checks where clips, keyed
 * properties, motions and tweens then stand. Scripts in the movies send events, and listeners
 * write these into a log, so that one string shows both what ran and in which order. A clip starts
 * on frame 1, so after n frames of play it stands on frame n + 1, unless a script, a stop or the
 * end of its timeline comes between. The easing curves are checked on their own, without a stage.
 */
#include "MovieTest.h"
#include "runtime/sound/Mixer.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

namespace plumwick {
namespace {

using TimelineTest = MovieTest;

TEST_F(TimelineTest, ScriptsRunOnArrivalWhetherByPlayingOrByAJump)
{
    const auto clip = show(R"(<clip name="MAIN" length="9">
        <frame at="1" do="stop"/> <frame at="3" label="loop"/>
        <frame at="4" do="send round; jump loop"/> <frame at="9" do="send end; stop"/></clip>)");
    std::string log;
    for (const char* type : {"round", "end"}) {
        clip->listen(type, this, [&](const Event& event) { log += event.type + " "; });
    }
    frames(3);
    EXPECT_EQ(clip->frame(), 1);

    // Playing from the frame it already stands on doesn't run that frame's stop again. The four
    // frames then arrive at 2, 3, 4 and 4, as each arrival at 4 sends "round" and jumps back to 3
    // at once.
    clip->playFrom(1);
    frames(4);
    EXPECT_EQ(log, "round round ");
    EXPECT_EQ(clip->currentLabel(), "loop");

    // A number past the end lands on the last frame, 9, whose script runs within the call: "end"
    // is logged without another frame, and its stop outdoes the play.
    clip->playFrom(99);
    EXPECT_EQ(log, "round round end ");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THAT([&] { clip->stopAt("absent"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("absent")));
    EXPECT_THAT([&] { clip->child("a.b"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("a.b")));
}

TEST_F(TimelineTest, KeysDriveAPropertyUntilTheCodeSetsIt)
{
    const auto clip = show(R"(<clip name="MAIN" length="11"><box name="b" width="1" height="1" on="1-8">
        <key at="1" x="0" y="0"/><key at="11" x="100" y="100"/></box></clip>)");
    DisplayObject& box = clip->child("b");
    // The keys move the box by 10 a frame, so here, on frame 4, both x and y are 30.
    frames(3);
    // From now on y belongs to the code while x still follows the keys: on frame 6 x is 50 and y
    // is still -1.
    box.setY(-1);
    frames(2);
    EXPECT_DOUBLE_EQ(box.x(), 50);
    EXPECT_DOUBLE_EQ(box.y(), -1);
    // Frame 9 lies outside the box's range of 1 to 8. It leaves the display, but its parent still
    // finds the same object by name, so references to it stay good.
    frames(3);
    EXPECT_FALSE(shows("b"));
    EXPECT_EQ(&clip->child("b"), &box);
}

TEST_F(TimelineTest, AMotionPlaysOnAStoppedClipAndThenLeavesTheStageAtRest)
{
    const auto clip = show(
        R"(<motion name="grow" length="5" pivot="0 0"><key at="1" scale="0.5"/><key at="5" scale="1"/></motion>
        <clip name="MAIN"><box name="b" x="100" width="40" height="40" motion="grow"/></clip>)");
    // The motion scales about the point 0 0 of the parent, so the position shrinks with the size:
    // x 100 becomes 50 and width 40 becomes 20.
    EXPECT_EQ(clip->child("b").stageBounds(), (Rect{50, 0, 20, 20}));
    frames(4);
    EXPECT_EQ(clip->child("b").stageBounds(), (Rect{100, 0, 40, 40}));

    // Drawing settles what the motion changed. Ten more frames past its end must not ask for
    // another drawing, while a changed alpha must.
    game->draw();
    frames(10);
    EXPECT_FALSE(app().stage().needsDrawing());
    clip->child("b").setAlpha(0.5);
    EXPECT_TRUE(app().stage().needsDrawing());
}

TEST_F(TimelineTest, FramesStandStillAtRateZeroWhileTimersGoOn)
{
    const auto clip = show(R"(<clip name="MAIN" length="99"/>)");
    int ticks = 0;
    app().timers().every(200, {this, [&] { ++ticks; }});
    app().tweens().add(*clip, {.to = {{"x", 10}}, .time = 10, .useFrames = true, .easing = EASE_LINEAR});
    frames(3);
    // The clip and the tween counted in frames both stop after three steps, at frame 4 and x 3 of
    // 10. The timer runs on time instead, and ticks through all 30 frames.
    app().stage().setFrameRate(0);
    frames(27);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(clip->frame(), 4);
    EXPECT_DOUBLE_EQ(clip->x(), 3);
}

TEST_F(TimelineTest, ALaterTweenTakesOverOnlyItsOwnProperties)
{
    const auto clip = show(R"(<clip name="MAIN"/>)");
    app().tweens().add(*clip, {.to = {{"x", 30}, {"y", 30}}, .time = 1});
    frames(5);
    // This takes x from the first tween, which goes on with y. Had the first kept x as well, it
    // would end last and leave x at 30 instead of -5.
    app().tweens().add(*clip, {.to = {{"x", -5}}, .time = 0.2});
    frames(25);
    EXPECT_DOUBLE_EQ(clip->x(), -5);
    EXPECT_DOUBLE_EQ(clip->y(), 30);
    EXPECT_FALSE(app().tweens().isTweening(*clip));
}

// Timelines advance children first, in the order of the list, and the overlay's last, so that is the order of
// their frame events. Whatever starts, stops, arrives or leaves during a frame counts from the next one, but
// a clip taken off the stage during a frame still plays in that frame.
TEST_F(TimelineTest, TimelinesAdvanceInTheOrderOfTheListAndChangesDuringAFrameCountFromTheNext)
{
    const auto movie = Movie::parse(R"(<movie>
        <clip name="LEAF" length="2"><frame at="1" do="send leaf"/><frame at="2" do="send leaf"/></clip>
        <clip name="PAIR" length="2"><place name="inner" symbol="LEAF"/>
          <frame at="1" do="send pair"/><frame at="2" do="send pair"/></clip>
        <clip name="MAIN" length="3">
          <place name="first" symbol="PAIR"/> <place name="idle" symbol="LEAF"/>
          <place name="late" symbol="LEAF" on="3"/> <place name="second" symbol="PAIR"/>
          <frame at="2" do="send main; play second.inner"/></clip></movie>)",
                                    "test");
    const auto main = std::static_pointer_cast<Clip>(movie->create("MAIN"));
    const auto holder = makeRef<Container>();
    const auto held = std::static_pointer_cast<Clip>(movie->create("LEAF"));
    const auto added = std::static_pointer_cast<Clip>(movie->create("LEAF"));
    Stage& stage = app().stage();
    stage.addChild(main);
    stage.addChild(holder);
    holder->addChild(held);
    held->stop();
    main->clip("idle").stop();

    // Counts the frame under way. It goes up on ENTER_FRAME, after the timelines have advanced, so
    // an action under "first@3" runs in the middle of the third frame, when first sends its event.
    int frame = 1;
    std::string log;
    std::map<std::string, std::function<void()>> actions;
    const auto watch = [&](Clip& clip, const std::string& type, const std::string& label) {
        clip.listen(type, this, [&, label](const Event&) {
            log += label + " ";
            if (const auto action = actions.find(label + "@" + std::to_string(frame));
                action != actions.end()) {
                action->second();
            }
        });
    };
    watch(*main, "main", "main");
    watch(main->clip("idle"), "leaf", "idle");
    watch(main->clip("late"), "leaf", "late");
    watch(*held, "leaf", "held");
    watch(*added, "leaf", "added");
    for (const char* pair : {"first", "second"}) {
        watch(main->clip(pair), "pair", pair);
        watch(main->clip(std::string(pair) + ".inner"), "leaf", std::string(pair) + ".inner");
    }
    stage.listen(Stage::ENTER_FRAME, this, [&](const Event&) {
        log += "| ";
        ++frame;
    });
    // Stopped before its turn, it stays put; started, it moves from the next frame.
    actions["first.inner@2"] = [&] {
        main->clip("second.inner").stop();
        main->clip("idle").play();
    };
    // This comes after first's turn but before second's, so second still logs in frame 3 and is
    // missing from frame 4.
    actions["first@3"] = [&] { main->removeChild(main->clip("second")); };
    actions["idle@4"] = [&] {
        // The removed clip is still found by its name. Later in this same frame main's script
        // starts second.inner again, off the stage as it is, so both log from frame 5, last
        // because they are in the overlay.
        stage.overlay().addChild(main->clip("second").shared_from_this());
        held->play();
    };
    actions["held@5"] = [&] {
        main->clip("first").addChild(added);
        held->stop();
    };
    // Moves first out of main during its own children's turn. It still finishes frame 6 in its old
    // place, and from frame 7 comes after main, as holder follows main on the stage.
    actions["added@6"] = [&] { holder->addChild(main->clip("first").shared_from_this()); };
    actions["first.inner@7"] = [&] { added->removeFromParent(); };

    frames(8);
    // Each bar ends a frame. Main loops over three frames, so it logs on its frame 2 in the first,
    // fourth and seventh; late arrives with main's frame 3 and logs one frame afterwards, in the
    // third and sixth.
    EXPECT_EQ(log, "first.inner first second.inner second main | "
                   "first.inner first second | "
                   "first.inner first idle late second | "
                   "first.inner first idle main | "
                   "first.inner first idle held second.inner second | "
                   "first.inner added first idle late second.inner second | "
                   "idle main first.inner added first second.inner second | "
                   "idle first.inner first second.inner second | ");
}

TEST(EasingTest, EveryCurveRunsFromStartToEndWithoutAJump)
{
    for (const std::string curve : {"sine", "quad", "cubic", "quart", "expo", "back", "elastic", "bounce"}) {
        for (const char* ends : {"-in", "-out", "-in-out"}) {
            const Easing easing = Easing::named(curve + ends).value();
            for (int step = 0; step < 1000; ++step) {
                // Neighbouring points a thousandth apart may differ by 0.03 at most, thirty times
                // the step of a straight line, which leaves room for steep curves but not for a
                // break between two pieces of one.
                ASSERT_NEAR(easing(step / 1000.0), easing((step + 1) / 1000.0), 0.03)
                    << curve << ends << step;
            }
        }
    }
}

} // namespace
} // namespace plumwick
