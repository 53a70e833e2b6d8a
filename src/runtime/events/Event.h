#pragma once

#include <string>
#include <string_view>

namespace plumwick {

class EventDispatcher;

// Something that happened, known by its type text. Kinds of event that carry data derive from this.
class Event {
public:
    explicit Event(std::string_view eventType) : type(eventType) {}
    virtual ~Event() = default;

    std::string type;

    // The dispatcher it was sent on, or for input the object that was hit. Set by the dispatch.
    mutable EventDispatcher* target = nullptr;

    // The dispatcher whose listener is running: differs from the target only while input bubbles upwards.
    mutable EventDispatcher* currentTarget = nullptr;
};

} // namespace plumwick
