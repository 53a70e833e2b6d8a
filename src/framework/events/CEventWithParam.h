#pragma once

#include "framework/tools/Any.h"
#include "runtime/events/Event.h"

#include <any>
#include <utility>

namespace plumwick {

// An event that carries one value. It is read back as exactly the type it was given, but any kind of text
// is kept as a std::string.
//
//     dispatch(CEventWithParam(EventGame::LEVEL_SELECTED, level));
//     const auto& level = CEventWithParam::dataOf<const Level*>(event);
class CEventWithParam : public Event {
public:
    static constexpr std::string_view EVENT_WITH_PARAM = "EVENT_WITH_PARAM";

    explicit CEventWithParam(std::string_view eventType) : Event(eventType) {}
    template <class T>
    CEventWithParam(std::string_view eventType, T&& value)
        : Event(eventType), data(toAny(std::forward<T>(value)))
    {}

    // Nothing unless the event carries a T.
    template <class T>
    static const T* findData(const Event& event)
    {
        const auto* carrier = dynamic_cast<const CEventWithParam*>(&event);
        return carrier != nullptr ? std::any_cast<T>(&carrier->data) : nullptr;
    }

    // Throws std::logic_error, naming the event, unless it carries a T.
    template <class T>
    static const T& dataOf(const Event& event)
    {
        const T* value = findData<T>(event);
        if (value == nullptr) {
            throwWrongData(event);
        }
        return *value;
    }

    const std::string& typeEvent() const { return type; }
    CEventWithParam clone() const { return *this; }
    virtual std::string toString() const { return describe("CEventWithParam"); }

    std::any data;

protected:
    // The text form of an event of that class.
    std::string describe(std::string_view className) const;

private:
    [[noreturn]] static void throwWrongData(const Event& event);
};

} // namespace plumwick
