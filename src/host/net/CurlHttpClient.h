#pragma once

#include "runtime/platform/HttpClient.h"

#include <map>
#include <memory>

namespace plumwick {

// Web requests over libcurl. TLS is verified, only http and https are followed, and a reply that takes too
// long or grows too large ends as an error.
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

    Limits m_limits;
    // Made for the first request: most runs never need the library.
    void* m_multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> m_transfers;
};

} // namespace plumwick
