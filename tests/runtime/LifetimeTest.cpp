/*
 * Checks what becomes of objects while callbacks that belong to them are waiting or running. A
 * Witness writes to a string what it heard and when it was destroyed, and the tests compare that
 * text exactly, so order counts as much as content. Clips come from show(), while tap(), frames()
 * and turn() move the application on. The last test leaves listeners aside and checks which state
 * a restart clears.
 */
#include "MovieTest.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Singles.h"
#include "runtime/display/Button.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/io/Loader.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace plumwick {
namespace {

using LifetimeTest = MovieTest;

// Log is a reference that the destructor still writes to, so the string has to be declared before
// the witness and outlive it.
struct Witness : EventDispatcher {
    explicit Witness(std::string& story) : log(story) {}
    ~Witness() override { log += "destroyed "; }

    void hear() { log += "heard "; }
    void hearToo() { log += "too "; }

    std::string& log;
    Ref<Clip> clip;
};

TEST_F(LifetimeTest, ATapHandlerMayDestroyItsButtonItsClipAndItsOwner)
{
    std::string log;
    auto owner = makeOwned<Witness>(log);
    owner->clip =
        show(R"(<clip name="MAIN"><button name="bt"><box width="90" height="90"/></button></clip>)");
    const std::weak_ptr<Clip> clip = owner->clip;
    Witness* self = owner.get();
    // The handler drops the last owning pointer to self and then still writes through it. That
    // works only if destruction waits until the handler is over, hence "still here" before
    // "destroyed". The clip's own listener must not add "heard", as its owner was let go before
    // its turn came.
    self->clip->button("bt").listen(TouchEvent::TAP, self, [self, &owner] {
        self->clip->removeFromParent();
        self->clip.reset();
        owner.reset();
        self->log += "still here ";
    });
    self->clip->listen(TouchEvent::TAP, self, &Witness::hear);

    tap("bt");

    EXPECT_EQ(log, "still here destroyed ");
    EXPECT_TRUE(clip.expired());
}

TEST_F(LifetimeTest, EveryKindOfCallbackEndsWithItsOwner)
{
    const auto clip = show(R"(<clip name="MAIN"/>)");
    for (const bool dropped : {false, true}) {
        std::string log;
        auto owner = makeOwned<Witness>(log);
        const auto hear = [self = owner.get()] { self->hear(); };
        app().stage().listenOnce(Stage::ENTER_FRAME, owner.get(), hear);
        app().timers().after(50, {owner.get(), hear});
        app().tweens().add(*clip, {.to = {{"x", 5}}, .time = 0.1, .onComplete = {owner.get(), hear}});
        app().loader().load({"fonts/TitanOne.woff"}, {owner.get(), [hear](const Response&) { hear(); }});
        // A kept owner hears each of the four callbacks once; a dropped one must hear none, though
        // all four were already registered.
        if (dropped) {
            owner.reset();
        }
        frames(10);
        EXPECT_EQ(log, dropped ? "destroyed " : "heard heard heard heard ");
        // Destroying a witness writes to log, which ends with this pass of the loop, so the owner
        // is let go inside a turn while log still exists.
        turn([&] { owner.reset(); });
    }
}

TEST_F(LifetimeTest, ADispatchWalksASnapshotAndSurvivesAThrowingListener)
{
    std::string log;
    EventDispatcher source;
    Witness removed(log);
    Witness added(log);
    Witness twice(log);
    source.listen("ping", this, [&] {
        source.unlisten("ping", &removed);
        source.listen("ping", &added, &Witness::hear);
        throw std::runtime_error("expected by the test");
    });
    source.listen("ping", &removed, &Witness::hear);
    source.listen("ping", &twice, &Witness::hearToo);
    source.listen("ping", &twice, &Witness::hear);
    // The same owner and method are already listening, so this adds nothing and hearToo keeps its
    // earlier place: "too heard ", not "too heard too ".
    source.listen("ping", &twice, &Witness::hearToo);

    source.dispatch("ping");

    EXPECT_EQ(log, "too heard ");
    // The exception stays inside dispatch, where the remaining listeners still run, and is counted
    // as one error that the fixture has to expect.
    expectedErrors = 1;
}

struct Counter {
    Counter() { refuseSecond<Counter>("one is enough"); }

    static inline ClassWide<int> shared{7};
    int count = 0;
};

TEST_F(LifetimeTest, SingleObjectsAndClassWideValuesStartAfreshWithEachApplication)
{
    single<Counter>().count = 1;
    Counter::shared = 8;
    // The single object exists since the first line of the test, so constructing another directly
    // must throw.
    EXPECT_THROW(Counter(), std::logic_error);

    restart();

    EXPECT_EQ(single<Counter>().count, 0);
    EXPECT_EQ(*Counter::shared, 7);
}

} // namespace
} // namespace plumwick
