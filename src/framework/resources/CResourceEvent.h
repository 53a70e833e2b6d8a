#pragma once

#include "framework/events/CEventWithParam.h"

namespace plumwick {

// A notification of the resource loader. All but `QUEUE_COMPLETE` carry a `CResourceObject`.
class CResourceEvent : public CEventWithParam {
public:
    static constexpr std::string_view FILE_COMPLETE = "file_complete";
    static constexpr std::string_view FILE_ERROR = "file_error";
    static constexpr std::string_view PACK_COMPLETE = "pack_complete";
    static constexpr std::string_view PACK_PROGRESS = "pack_progress";
    static constexpr std::string_view QUEUE_COMPLETE = "queue_complete";

    using CEventWithParam::CEventWithParam;
};

} // namespace plumwick
