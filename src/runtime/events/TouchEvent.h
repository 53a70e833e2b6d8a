#pragma once

#include "runtime/events/Event.h"
#include "runtime/graphics/Geometry.h"

namespace plumwick {

// A finger or the mouse. It is sent on the object that was hit and then on each of its ancestors.
class TouchEvent : public Event {
public:
    static constexpr std::string_view BEGIN = "touch_begin";
    static constexpr std::string_view MOVE = "touch_move";
    static constexpr std::string_view END = "touch_end";
    // Follows END when the touch began and ended on the same object.
    static constexpr std::string_view TAP = "touch_tap";

    TouchEvent(std::string_view eventType, Point where) : Event(eventType), position(where) {}

    // In screen pixels.
    Point position;
};

} // namespace plumwick
