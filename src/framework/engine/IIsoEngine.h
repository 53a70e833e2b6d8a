#pragma once

#include "runtime/events/EventDispatcher.h"

namespace plumwick {

// What the GUI manager needs of a scene engine, in an application that registers one. It sends `CIsoEvent`s.
class IIsoEngine : public EventDispatcher {
public:
    class ActionManager {
    public:
        virtual ~ActionManager() = default;

        virtual void fitViewToLargestSize() = 0;
    };

    static constexpr std::string_view ALIAS = "engine.CIsoEngine";

    virtual ActionManager& actionManager() = 0;
};

} // namespace plumwick
