/*
 * Keeps a list of relays, each a listener on another dispatcher that sends what it hears through
 * relay() onto the bus. Adding a relay also clears out those whose source has gone, and dropping
 * one from the list ends its listening.
 */
#include "framework/events/CEventManager.h"

#include "framework/events/CFinalEvent.h"

#include <algorithm>

namespace plumwick {

CEventManager::CEventManager()
{
    refuseSecond<CEventManager>("CEventManager already instanciated. Use CEventManager.getInstance().");
}

void CEventManager::registerListener(EventDispatcher* source, std::string_view incomingType,
                                     std::string_view finalType)
{
    // A new source may have the address of one that has gone.
    m_relays.remove_if([](const CEventManagerObject& entry) { return entry.sourceLease.expired(); });

    const bool known = std::ranges::any_of(m_relays, [&](const CEventManagerObject& entry) {
        return entry.source == source && entry.originalEventType == incomingType;
    });
    if (source == nullptr || known) {
        return;
    }

    CEventManagerObject& entry = m_relays.emplace_back();
    entry.source = source;
    entry.sourceLease = source->lease();
    entry.originalEventType = incomingType;
    entry.finalEventType = finalType;
    // The entry is both the owner of the listener and captured by reference. A std::list keeps its
    // address fixed while other relays come and go.
    source->listen(incomingType, &entry,
                   [this, &entry](const Event& event) { relay(event, entry.finalEventType); });
}

void CEventManager::removeListener(const EventDispatcher* source, std::string_view incomingType)
{
    m_relays.remove_if([&](const CEventManagerObject& entry) {
        return entry.source == source && entry.originalEventType == incomingType;
    });
}

void CEventManager::removeAllListeners(const EventDispatcher* source)
{
    m_relays.remove_if(
        [&](const CEventManagerObject& entry) { return source == nullptr || entry.source == source; });
}

void CEventManager::relay(const Event& event, std::string_view finalType)
{
    const auto* carrier = dynamic_cast<const CEventWithParam*>(&event);
    // The data is wrapped once: if the source sent 5, dataOf<CFinalEventObject> gives an object
    // whose own data holds the 5.
    dispatch(CFinalEvent(finalType, {&event, carrier != nullptr ? carrier->data : std::any()}));
}

} // namespace plumwick
