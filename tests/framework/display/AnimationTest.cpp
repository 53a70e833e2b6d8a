/*
 * Runs key animations, fades and single tweens on a bare container and checks, frame by frame, its
 * properties and the order of the callbacks. Callbacks add words to a shared list; takeCalls()
 * empties it, so that each check sees just what came since the last one. Many frame counts are
 * exact, so a change in when a tween starts or ends shows up here.
 */
#include "../FrameworkTest.h"
#include "framework/display/fx/CFXAlpha.h"
#include "framework/display/fx/CFXEvent.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "framework/display/fx/CTweenerBaseObject.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/Movie.h"

namespace plumwick {
namespace {

// Gives each test a fresh target whose x and y start at 0, which the expected halfway values rely
// on.
class AnimationTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        target = makeRef<Container>();
    }

    Ref<Container> target;
};

TEST_F(AnimationTest, KeysAreReachedOnTheirFramesWithoutTheAnimatorBeingKept)
{
    {
        // The animator dies at the end of this block, before a single frame has run, and the
        // animation has to go on without it.
        CTweenerAnimator animator(*target);
        // A key is a frame, a value and a callback, and the order given does not matter. The key
        // at frame 0 is applied by process() at once and its callback is not called.
        animator.addKeys("x", {{30, 0, note("arrived")}, {0, 100, note("never")}, {20, 100, note("held")}});
        animator.addKeys("y", {{10, 50}});
        // The target has no such property, so the callback stays silent, but the key still counts
        // for the length: "done" comes on frame 41, not 31.
        animator.addKeys("lacking", {{40, 1, note("never")}});
        animator.process(note("done"));
    }
    EXPECT_EQ(target->x(), 100);
    frames(5);
    EXPECT_DOUBLE_EQ(target->y(), 25);
    frames(15);
    EXPECT_THAT(takeCalls(), ElementsAre("held"));
    frames(5);
    // Frame 25 is halfway between the keys at 20 and 30, so x is halfway from 100 to 0.
    EXPECT_DOUBLE_EQ(target->x(), 50);
    frames(15);
    EXPECT_THAT(takeCalls(), ElementsAre("arrived"));
    frames();
    EXPECT_THAT(takeCalls(), ElementsAre("done"));
}

TEST_F(AnimationTest, EveryKeyOfAChainIsReachedAndCallsBack)
{
    CTweenerAnimator animator(*target, 100, 50, Point{200, 300});
    animator.addKeys(CTweenerAnimator::CENTER_ZOOM, {{0, 1}, {4, 2, note("large")}, {8, 1, note("small")}});
    animator.process();

    frames(4);
    // The zoom keeps the object, 100 by 50, centred on (200, 300): at scale 2 its corner is at 200
    // - 100 and 300 - 50.
    EXPECT_EQ((Point{target->x(), target->y()}), (Point{100, 250}));
    EXPECT_EQ(target->scaleX(), 2);
    frames(4);
    EXPECT_EQ(target->scaleY(), 1);
    EXPECT_THAT(calls, ElementsAre("large", "small"));
}

TEST_F(AnimationTest, RemovingStopsEverythingWhereItIs)
{
    CTweenerAnimator animator(*target);
    animator.addKeys("x", {{10, 100}, {20, 0}, {25, 0, note("held")}});
    animator.process(note("done"));
    frames(5);
    // Stops at frame 5 of 10, so x stays at 50. Neither the later keys nor "done" may follow.
    animator.remove();
    frames(30);
    EXPECT_DOUBLE_EQ(target->x(), 50);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AnimationTest, ATargetMayGoInMidAnimation)
{
    CTweenerAnimator animator(*target);
    animator.addKeys("x", {{5, 100}, {10, 0}});
    animator.process(note("done"));
    // The test gives up its reference while the tweens run. The animation must still reach its
    // end, and remove() must cope with being called after that.
    turn([this] { target.reset(); });
    frames(11);
    animator.remove();
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(AnimationTest, AFailedTweenIsLoggedAndReachesTheHook)
{
    CTweenerAnimator::fctError = {this,
                                  [this](const std::exception& error) { calls.emplace_back(error.what()); }};
    CTweenerAnimator animator(*target);
    animator.addKeys("x", {{1, 1, {this, [] { throw std::runtime_error("expected by the test"); }}}});
    animator.process(note("done"));
    frames(2);
    // A throwing key callback goes to the hook and does not keep "done" from coming.
    EXPECT_THAT(calls, ElementsAre("expected by the test", "done"));
    EXPECT_EQ(takeLog().size(), 2U);
}

TEST_F(AnimationTest, AFadeWaitsOutItsPauseAndCallsBackUnlessItIsStopped)
{
    CFXAlpha fade(target, {.alphaStart = 0.8, .alphaEnd = 0, .pause = 1000}, 0.5, note("done"));
    noteEvents(fade, {CFXEvent::FX_COMPLETE});
    // The pause is in milliseconds and the duration in seconds. The counts fit 30 frames a second:
    // 29 frames lie within the pause, and 1000 ms plus 0.5 s are over after 45, so 47 are enough.
    frames(29);
    EXPECT_EQ(target->alpha(), 0.8);
    frames(18);
    EXPECT_EQ(target->alpha(), 0);
    // The event is sent before the callback runs.
    EXPECT_THAT(takeCalls(), ElementsAre("fx_complete", "done"));

    const CFXAlpha withoutTarget(nullptr, {}, 0.5, note("never"));
    CFXAlpha stopped(target, {.pause = 100}, 0.5, note("never"));
    noteEvents(stopped, {CFXEvent::FX_STOPPED});
    stopped.stopFX();
    frames(30);
    // The effect was stopped during its pause, so alpha keeps the 0 of the first fade.
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_THAT(calls, ElementsAre("fx_stopped"));
}

TEST_F(AnimationTest, AnAnimationThatAFrameScriptStartsReachesEveryKey)
{
    // The script on frame 2 sends "go" while the frame is being run, so the animation starts in
    // the middle of a frame. No key may be lost by that.
    const auto movie = Movie::parse(R"(<movie><clip name="MAIN" length="2">
        <frame at="2" do="send go; stop"/></clip></movie>)",
                                    "test");
    const auto clip = movie->create("MAIN");
    app().stage().addChild(clip);
    clip->listenOnce("go", this, [this] {
        CTweenerAnimator animator(*target);
        animator.addKeys("x", {{4, 100, note("out")}, {8, 20, note("back")}});
        animator.process(note("done"));
    });
    frames(12);
    EXPECT_EQ(target->x(), 20);
    EXPECT_THAT(calls, ElementsAre("out", "back", "done"));
}

TEST_F(AnimationTest, ATweenRepeatsRoundsAndSkipsStepsAsAsked)
{
    std::vector<double> steps;
    CTweenerBaseObject tween("target", 6);
    tween.to = {{"x", 10}};
    tween.useFrames = true;
    tween.count = 2;
    tween.rounded = true;
    tween.skipUpdates = 2;
    tween.onUpdate = {this, [&] { steps.push_back(target->x()); }};
    app().tweens().add(*target, tween);
    frames(20);
    // Two rounds of 6 frames from 0 to 10, updated on every third frame: 1 and 4 give 1.67 and
    // 6.67, rounded to 2 and 7, then 7 and 10 give the same in the second round. The end of the
    // first round is skipped, but the last value, 10, is always set.
    EXPECT_THAT(steps, ElementsAre(2, 7, 2, 7, 10));
}

TEST_F(AnimationTest, ATweenTellsOfItsStartAndOfBeingOverwritten)
{
    CTweenerBaseObject tween("target");
    tween.to = {{"x", 30}};
    tween.onOverwrite = note("overwritten");
    tween.onComplete = note("done");
    app().tweens().add(*target, tween);
    // With waitFrames the delay counts frames. The second tween takes over x when it starts, not
    // when it is added, so nothing is reported in the first 9 frames.
    tween.delay = 10;
    tween.waitFrames = true;
    tween.onStart = note("started");
    app().tweens().add(*target, tween);

    frames(9);
    EXPECT_THAT(calls, IsEmpty());
    frames(30);
    EXPECT_THAT(takeCalls(), ElementsAre("overwritten", "started"));
    frames();
    // Comes once, from the second tween; the first was overwritten before it could finish.
    EXPECT_THAT(calls, ElementsAre("done"));
}

} // namespace
} // namespace plumwick
