/*
 * Checks two ways to delay a callback: CWaiter counts frames of the stage, CTimer counts ticks of
 * a fixed step. Both drop callbacks whose owner has gone and stop their work when nothing is left
 * to wait for.
 */
#include "../FrameworkTest.h"
#include "framework/tools/CTimer.h"
#include "framework/tools/CWaiter.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Timers.h"

namespace plumwick {
namespace {

class TimingTest : public FrameworkTest {
protected:
    static CTimer& timer() { return CTimer::getInstance(); }

    // Lets time pass until the scheduler has ticked so many times.
    void ticks(int count)
    {
        // Counts from the last tick boundary: with a step of 200 ms, two ticks from 450 ms end at
        // (2 + 2) * 200 = 800 ms.
        const double until =
            (std::floor(app().milliseconds() / CTimer::TIME_STEP) + count) * CTimer::TIME_STEP;
        ASSERT_TRUE(waitUntil([until] { return app().milliseconds() > until; }));
    }
};

TEST_F(TimingTest, AWaitCountsFramesWhichStandStillInTheBackground)
{
    CWaiter::after(2, note("two"));
    CWaiter::after(1, note("one"));
    // A wait of 0 still needs a frame and is called in order of registration, after "one".
    CWaiter::after(0, note("none"));
    CWaiter::after(1, note("removed")).remove();
    {
        const Owner gone;
        CWaiter::after(1, {&gone, note("orphan")});
        // The container is a temporary that dies at the end of this statement, and the wait goes
        // with it.
        CWaiter::after(1, note("homeless"), makeRef<Container>().get());
    }
    frames();
    EXPECT_THAT(takeCalls(), ElementsAre("one", "none"));

    // With no frame rate no frame comes, so "two" keeps its one remaining frame until the rate is
    // restored.
    app().stage().setFrameRate(0);
    frames(50);
    EXPECT_THAT(calls, IsEmpty());
    app().stage().setFrameRate(30);
    frames();
    EXPECT_THAT(calls, ElementsAre("two"));
    EXPECT_FALSE(app().stage().hasListener(Stage::ENTER_FRAME));
}

TEST_F(TimingTest, APeriodIsRoundedUpToTicks)
{
    // Declared ahead of the timer because the callback reads it by reference.
    CTimer::Id id = 0;
    id = timer().addTimer(500, 3,
                          {this, [&] { calls.push_back(std::to_string(timer().countRemaining(id))); }});
    ticks(2);
    EXPECT_THAT(calls, IsEmpty());
    // Two ticks use up 400 of the first 500 ms, and two full periods follow: 100 + 1000 = 1100.
    EXPECT_EQ(timer().timeRemaining(id), 500 - 400 + 2 * 500);

    timer().resetTimer(id);
    // 500 ms takes three ticks of 200, so eight ticks after the reset hold calls at the third and
    // sixth; the last call comes at the ninth.
    ticks(8);
    EXPECT_THAT(calls, ElementsAre("2", "1"));
    ticks(10);
    EXPECT_THAT(calls, ElementsAre("2", "1", "0"));
    EXPECT_EQ(timer().addTimer(1, 1, note("later")), id + 1);
}

TEST_F(TimingTest, ChangesDuringATickMakeNobodyMissIt)
{
    CTimer::Id victim = 0;
    timer().addTimer(200, 0, {this, [&] {
                                  // The victim is due on this same tick but must not be called any
                                  // more, while the timer added here waits for the next tick. The
                                  // exception thrown further down must not keep "endless" from its
                                  // turn.
                                  timer().removeTimer(victim);
                                  timer().addTimer(200, 1, note("added"));
                              }});
    victim = timer().addTimer(200, CTimer::ENDLESS, note("removed"));
    timer().addTimer(200, 1, {this, [] { throw std::runtime_error("expected by the test"); }});
    timer().addTimer(200, CTimer::ENDLESS, note("endless"), note("step"));
    expectedErrors = 1;

    ticks(2);
    EXPECT_THAT(calls, ElementsAre("endless", "step", "added", "endless", "step"));
}

TEST_F(TimingTest, TheTickStopsWhenTheLastOwnerHasGone)
{
    timer().addTimer(1000, CTimer::ENDLESS, note("fired"));
    // Once the owner's callbacks have ended, the next tick finds nobody left and schedules no
    // other; adding a timer starts the ticking again.
    endCallbacks();
    ticks(1);
    EXPECT_FALSE(app().timers().nextDue());

    timer().addTimer(0, 1, note("restarted"));
    ticks(2);
    EXPECT_THAT(calls, ElementsAre("restarted"));
}

} // namespace
} // namespace plumwick
