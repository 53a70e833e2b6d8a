#pragma once

#include "runtime/events/Event.h"
#include <any>
#include <string>
#include <string_view>
#include <utility>

namespace plumwick {

// An event that carries one value. Levels and other records of the registries travel as pointers to const,
// texts as std::string.
//
//     dispatch(CEventWithParam(EventGame::LEVEL_SELECTED, level));
//     const auto* level = CEventWithParam::dataOf<const CLevelDescClient*>(event);
class CEventWithParam : public Event {
public:
    static constexpr std::string_view EVENT_WITH_PARAM = "EVENT_WITH_PARAM";

    explicit CEventWithParam(std::string_view eventType, std::any payload = {})
        : Event(eventType), typeEvent(eventType), data(std::move(payload))
    {}

    // The payload, if the event carries a T; otherwise an empty T, such as a null pointer or "".
    template <class T>
    static T dataOf(const Event& event)
    {
        const auto* carrier = dynamic_cast<const CEventWithParam*>(&event);
        const T* payload = carrier != nullptr ? std::any_cast<T>(&carrier->data) : nullptr;
        return payload != nullptr ? *payload : T();
    }

    CEventWithParam clone() const { return CEventWithParam(type, data); }
    std::string toString() const
    {
        return "[CEventWithParam type=\"" + type + "\" bubbles=false cancelable=false eventPhase=2]";
    }

    std::string typeEvent;
    std::any data;
};

} // namespace plumwick
