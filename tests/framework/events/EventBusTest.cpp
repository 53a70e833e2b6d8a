/*
 * Checks that the event bus relays a registered source's events under a second type, and that
 * event data is read back by its exact type. The bus is a singleton while the source is a local
 * object, so its listeners are removed before the test ends.
 */
#include "../FrameworkTest.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CFinalEvent.h"

namespace plumwick {
namespace {

using EventBusTest = FrameworkTest;

TEST_F(EventBusTest, RelaysUnderTheFirstFinalTypeWithTheEventAndItsData)
{
    CEventManager& bus = CEventManager::getInstance();
    EventDispatcher source;
    bus.registerListener(&source, "moved", "first");
    // The same source and type are registered twice; the first final type stays in force, so
    // "second" is never noted.
    bus.registerListener(&source, "moved", "second");
    bus.registerListener(&source, "stopped", "third");
    noteEvents(bus, {"second", "third"});
    bus.listen("first", this, [this](const Event& event) {
        const auto& relayed = CFinalEvent::dataOf<CFinalEventObject>(event);
        calls.push_back(relayed.event->type + " " + std::any_cast<std::string>(relayed.data));
    });

    source.dispatch(CEventWithParam("moved", "north"));
    bus.removeListener(&source, "moved");
    source.dispatch(CEventWithParam("moved", "south"));
    source.dispatch("stopped");
    bus.removeAllListeners(&source);
    source.dispatch("stopped");

    EXPECT_THAT(calls, ElementsAre("moved north", "third"));
}

TEST(EventDataTest, DataOfAnotherTypeIsAnErrorThatNamesTheEvent)
{
    const CEventWithParam event("scored", 3);
    EXPECT_EQ(CEventWithParam::dataOf<int>(event), 3);
    // An event without data gives null here, whereas dataOf() throws on a wrong type.
    EXPECT_EQ(CEventWithParam::findData<int>(Event("plain")), nullptr);
    EXPECT_THAT(thrownBy([&] { CEventWithParam::dataOf<std::string>(event); }), HasSubstr("scored"));
}

} // namespace
} // namespace plumwick
