#pragma once

#include "runtime/core/Callback.h"
#include "runtime/io/Request.h"

#include <cstdint>
#include <map>

namespace plumwick {

class HttpClient;

// Loads packed files and web addresses. Every load is answered once, in a later turn, unless it is cancelled
// or its owner has gone. A request whose answer nobody wants is still sent.
class Loader : public Owner {
public:
    using Id = std::uint64_t;

    explicit Loader(HttpClient& http) : m_http(http) {}

    Id load(const Request& request, Callback<const Response&> done = {});
    void cancel(Id id);

    // For the application: queues the answers that have come from the network.
    void poll();
    bool hasRequestsInFlight() const;

private:
    void answerSoon(Id id, Response response);

    HttpClient& m_http;
    std::map<Id, Callback<const Response&>> m_waiting;
    Id m_lastId = 0;
};

} // namespace plumwick
