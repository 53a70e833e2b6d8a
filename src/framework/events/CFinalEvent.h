#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// What a relayed event carries. It is valid for as long as the dispatch lasts.
struct CFinalEventObject {
    const Event* event = nullptr;
    // The incoming event's own data; empty when its kind has none.
    std::any data;
};

// An event of another dispatcher, announced again on the bus under a new name.
class CFinalEvent : public CEventWithParam {
public:
    CFinalEvent(std::string_view finalType, CFinalEventObject relayed)
        : CEventWithParam(finalType, std::move(relayed))
    {}
};

} // namespace plumwick
