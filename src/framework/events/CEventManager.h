#pragma once

#include "runtime/core/Singles.h"
#include "runtime/events/EventDispatcher.h"

#include <list>
#include <string>
#include <string_view>

namespace plumwick {

// The global event bus, for changes of state that belong to no one sender. It can also relay the events of
// another dispatcher, as `CFinalEvent`s with a new type.
class CEventManager : public EventDispatcher {
public:
    CEventManager();
    static CEventManager& getInstance() { return single<CEventManager>(); }

    void dispatchEventWith(std::string_view type) { dispatch(type); }

    // A source has one relay for each incoming type: the first that was registered.
    void registerListener(EventDispatcher* source, std::string_view incomingType, std::string_view finalType);
    void removeListener(const EventDispatcher* source, std::string_view incomingType);
    // Without a source, those of every source.
    void removeAllListeners(const EventDispatcher* source = nullptr);

private:
    // One relay. It owns its listener on the source, so dropping it is what stops the listening.
    struct CEventManagerObject : Owner {
        const EventDispatcher* source = nullptr;
        Lease sourceLease;
        std::string originalEventType;
        std::string finalEventType;
    };

    void relay(const Event& event, std::string_view finalType);

    std::list<CEventManagerObject> m_relays;
};

} // namespace plumwick
