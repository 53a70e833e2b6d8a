#pragma once

#include "runtime/platform/HttpClient.h"

#include <list>
#include <map>
#include <memory>

namespace plumwick {

// Web requests over libcurl. TLS is verified, only http and https are followed, and a reply that takes too
// long or grows too large ends as an error.
//
// A host is asked only a few things at once. The others wait their turn here rather than in libcurl, which
// would count the wait against their time and so drop the tail of a long line.
class CurlHttpClient : public HttpClient {
public:
    struct Limits {
        long timeoutMs = 15000;
        std::size_t maxBodyBytes = std::size_t{8} << 20;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Limits limits);
    ~CurlHttpClient() override;

    void start(Id id, const Request& request) override;
    void cancel(Id id) override;
    bool isBusy() const override { return !m_transfers.empty(); }
    std::vector<std::pair<Id, Response>> poll() override;

    // Sleeps until a transfer has something to do, or the time is up.
    void wait(int milliseconds);

private:
    class Transfer;

    // Gives its place to the first request that waits for the same host.
    void endTransfer(Id id);

    Limits m_limits;
    // Made for the first request: most runs never need the library.
    void* m_multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> m_transfers;
    std::list<std::pair<Id, Request>> m_waiting;
};

} // namespace plumwick
