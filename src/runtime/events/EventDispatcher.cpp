/*
 * Keeps listeners in the order they were added and calls those whose type matches an event. Each
 * is tied to its owner's lease, so it falls silent when the lease expires, and is cleared from the
 * list by a later add or removal. Delivery walks a snapshot, so handlers may add and remove
 * listeners meanwhile.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/core/Report.h"

#include <algorithm>
#include <utility>

namespace plumwick {

struct EventDispatcher::Listener {
    std::string type;
    const Owner* owner = nullptr;
    Lease lease;
    std::string identity;
    Function function;
    bool once = false;
    bool removed = false;

    bool isLive() const { return !removed && !lease.expired(); }
};

void EventDispatcher::add(std::string_view type, const Owner& owner, std::string identity, Function function,
                          bool once)
{
    // Clearing first keeps the search below from matching a dead entry, such as one left by an
    // earlier owner at the same address.
    removeIf([](const Listener& listener) { return !listener.isLive(); });
    // The same owner, type and identity count as one listener: adding it again replaces its
    // function but keeps its place.
    const auto same = std::ranges::find_if(m_listeners, [&](const auto& listener) {
        return listener->owner == &owner && listener->type == type && listener->identity == identity;
    });
    if (same != m_listeners.end()) {
        (*same)->function = std::move(function);
        (*same)->once = once;
        return;
    }
    m_listeners.push_back(std::make_shared<Listener>(
        Listener{std::string(type), &owner, owner.lease(), std::move(identity), std::move(function), once}));
}

void EventDispatcher::unlisten(std::string_view type, const Owner* owner)
{
    removeIf([&](const Listener& listener) { return listener.owner == owner && listener.type == type; });
}

void EventDispatcher::unlistenAll(const Owner* owner)
{
    removeIf([&](const Listener& listener) { return listener.owner == owner; });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches)
{
    for (const auto& listener : m_listeners) {
        // The mark matters beyond the erasing below: a delivery under way still holds the listener
        // in its snapshot, and skips it by this.
        listener->removed = listener->removed || matches(*listener);
    }
    std::erase_if(m_listeners, [](const auto& listener) { return listener->removed; });
}

bool EventDispatcher::hasListener(std::string_view type) const
{
    return std::ranges::any_of(
        m_listeners, [&](const auto& listener) { return listener->isLive() && listener->type == type; });
}

void EventDispatcher::dispatch(const Event& event)
{
    // A listener may pass the event on to another dispatcher; those after it must not see the difference.
    EventDispatcher* const earlierTarget = std::exchange(event.target, this);
    deliver(event);
    event.target = earlierTarget;
}

void EventDispatcher::deliver(const Event& event)
{
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : m_listeners) {
        if (listener->type == event.type) {
            snapshot.push_back(listener);
        }
    }
    for (const auto& listener : snapshot) {
        if (!listener->isLive()) {
            continue;
        }
        // Marked before the call, so that an event of the same type sent from within the handler
        // does not reach a one-time listener twice.
        listener->removed = listener->once;
        event.currentTarget = this;
        // A copy, since the handler may register itself again.
        runGuarded([&event, function = listener->function] { function(event); });
    }
}

} // namespace plumwick
