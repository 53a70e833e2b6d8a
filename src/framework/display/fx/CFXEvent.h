#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// The end of an effect. It carries the effect's target, as a `Ref<DisplayObject>`.
class CFXEvent : public CEventWithParam {
public:
    static constexpr std::string_view FX_COMPLETE = "fx_complete";
    static constexpr std::string_view FX_STOPPED = "fx_stopped";

    using CEventWithParam::CEventWithParam;
};

} // namespace plumwick
