#pragma once

#include "runtime/core/Callback.h"
#include "runtime/io/JsonFwd.h"
#include "runtime/io/Request.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

struct CWSEventObject;
using WSCallback = Callback<const CWSEventObject&>;

// The result of one service request: what the caller gave, and what the server answered.
struct CWSEventObject {
    // A result with the keys of a decoded reply. Anything but an object has none.
    static CWSEventObject fromReply(Json reply);

    // One top-level key of the reply, or nothing.
    const Json* find(std::string_view key) const;
    // The keys of the reply together with the fields that are set, for the log.
    Json toJson() const;

    WSCallback completeCallback;
    WSCallback errorCallback;
    std::string service;
    // For a failure of the transport, such as "http_404" or "ioError"; otherwise the reply's "type", or "".
    std::string type;
    // The form that was posted. Only a completed request has it.
    std::optional<FormFields> params;
    // An object, or nothing.
    std::shared_ptr<const Json> reply;
};

} // namespace plumwick
