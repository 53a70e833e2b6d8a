#pragma once

#include "client/ws/CWSClient.h"
#include "runtime/io/JsonFwd.h"

#include <optional>
#include <string_view>

namespace plumwick {

// The one entry for analytics records. A record is posted to the tracker and handed to the analytics service,
// or, without a network, waits in the save file. No answer is read, and a post that fails is dropped.
class CWSTracker : public CWSClient {
public:
    // A field without a text is left out of the record; an empty text stays in it.
    using Text = std::optional<std::string_view>;

    static constexpr std::string_view TRACKER = "tracker";

    CWSTracker();
    static CWSTracker& getInstance();

    // Category, label and action, in that order.
    void track(Text d1, Text d3, Text d2);
    void track(Text d1, Text d3, Text d2, const Json& data);

    // Posts a record of the offline queue, as it was made.
    void sendSaveTracer(const Json& record);

private:
    void post(const Json& record);
};

} // namespace plumwick
