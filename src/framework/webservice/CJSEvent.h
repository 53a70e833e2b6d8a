#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// A call across the bridge to the host page. Its data, if any, is a `Json`.
class CJSEvent : public CEventWithParam {
public:
    static constexpr std::string_view CALL_MADE = "call_made";
    static constexpr std::string_view CALL_RECEIVED = "call_received";

    using CEventWithParam::CEventWithParam;

    std::string toString() const override { return describe("CJSEvent"); }
};

} // namespace plumwick
