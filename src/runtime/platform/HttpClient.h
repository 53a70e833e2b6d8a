#pragma once

#include "runtime/io/Request.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace plumwick {

// Web requests that run in the background. No call waits for the network.
class HttpClient {
public:
    using Id = std::uint64_t;

    virtual ~HttpClient() = default;

    virtual void start(Id id, const Request& request) = 0;
    virtual void cancel(Id id) = 0;
    virtual bool isBusy() const = 0;
    // Moves the transfers on, and hands over those that have ended.
    virtual std::vector<std::pair<Id, Response>> poll() = 0;
};

} // namespace plumwick
