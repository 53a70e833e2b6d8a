#pragma once

#include "runtime/io/JsonFwd.h"
#include <optional>
#include <string_view>

namespace plumwick {

// PENDING
// The one entry for analytics records.
class CWSTracker {
public:
    static CWSTracker& getInstance();

    // Category, label and action, in that order.
    void track(std::string_view d1, std::optional<std::string_view> d3, std::string_view d2);
    void track(std::string_view d1, std::optional<std::string_view> d3, std::string_view d2, const Json& data);
};

} // namespace plumwick
