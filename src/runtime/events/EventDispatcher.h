#pragma once

#include "runtime/core/Owner.h"
#include "runtime/events/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace plumwick {

// Announces events to listeners, synchronously and in the order in which they were added.
//
// Every listener belongs to an owner and ends with it. A dispatch walks a snapshot of the listeners and
// skips those removed meanwhile, so a handler may add and remove listeners or drop the dispatcher itself.
// Listening again with the same type, owner and handler (the same function, or the same lambda in the source)
// keeps one registration.
class EventDispatcher : public Owner {
public:
    // The handler is a member function of the owner or any callable, and takes nothing or `const Event&`.
    template <class O, class Handler>
    void listen(std::string_view type, O* owner, Handler handler)
    {
        std::string identity = identify(handler);
        add(type, *owner, std::move(identity), adapt(owner, std::move(handler)), false);
    }

    // As `listen`, but the registration ends just before its first call.
    template <class O, class Handler>
    void listenOnce(std::string_view type, O* owner, Handler handler)
    {
        std::string identity = identify(handler);
        add(type, *owner, std::move(identity), adapt(owner, std::move(handler)), true);
    }

    // Removes the owner's listeners of one type, or of every type.
    void unlisten(std::string_view type, const Owner* owner);
    void unlistenAll(const Owner* owner);

    bool hasListener(std::string_view type) const;

    void dispatch(const Event& event);
    void dispatch(std::string_view type) { dispatch(Event(type)); }

protected:
    // Calls the listeners and leaves the event's target as it is.
    void deliver(const Event& event);

private:
    using Function = std::function<void(const Event&)>;
    struct Listener;

    template <class Handler>
    static std::string identify([[maybe_unused]] const Handler& handler)
    {
        std::string identity = typeid(Handler).name();
        if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
            identity.append(reinterpret_cast<const char*>(&handler), sizeof handler);
        }
        return identity;
    }

    template <class O, class Handler>
    static Function adapt([[maybe_unused]] O* owner, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&, const Event&>) {
            return handler;
        } else if constexpr (std::is_invocable_v<Handler&>) {
            return [handler](const Event&) mutable { handler(); };
        } else if constexpr (std::is_invocable_v<Handler&, O*, const Event&>) {
            return [owner, handler](const Event& event) { (owner->*handler)(event); };
        } else {
            return [owner, handler](const Event&) { (owner->*handler)(); };
        }
    }

    void add(std::string_view type, const Owner& owner, std::string identity, Function function, bool once);
    void removeIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace plumwick
