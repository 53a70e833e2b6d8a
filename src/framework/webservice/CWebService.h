#pragma once

#include "framework/webservice/CWebServiceEvent.h"
#include "framework/webservice/WSParam.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timers.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class CWebServiceClient;

// The base of everything that talks to a web service. A service request is a form POST that is answered in
// JSON; a plain post is one whose answer is not read. Service requests leave at once, unless they are queued:
// in sequential mode they leave one at a time, and in batch mode together. The settings and the queue are
// shared by all objects. Nothing is retried, and only http and https addresses are posted to.
class CWebService : public EventDispatcher {
public:
    // While this is false, calls are dropped.
    static inline ClassWide<bool> enabled{true};
    static inline ClassWide<bool> SEQUENTIAL_MODE{false};

    // The base address must already hold a query. With both limits above -1, batch mode is on: the queue
    // leaves when more than `queueMaxSize` calls wait, or `queueMaxTime` milliseconds after the first.
    static void initWebServices(int id, std::string_view lang, std::string_view urlWS, int queueMaxSize = -1,
                                int queueMaxTime = -1, bool debug = false);

protected:
    // The transport calls `onError`. `onComplete` travels in the result, for `onCompleteHTTP` of a derived
    // class to call.
    virtual void sendRequest(std::string_view service, WSParams params, WSCallback onComplete = {},
                             WSCallback onError = {});
    // A plain post. The callbacks are never called.
    void sendRequestToUrl(std::string_view url, const WSParams& params, const WSCallback& onComplete = {},
                          const WSCallback& onError = {});

    // A derived class overrides these and calls the base.
    virtual void onCompleteHTTP(const CWebServiceEvent& event);
    virtual void onErrorHTTP(const CWebServiceEvent& event);
    void removeEventListeners(CWebServiceClient& client);

    void queueRequest(std::string_view service, WSParams params, WSCallback onComplete = {},
                      WSCallback onError = {}, std::string_view urlAddon = {});
    // Sends all that waits as one batch.
    void processRequest();
    void startTimer();
    void completeTimer();
    static void stopTimer();

    // Sent as "package" unless it is empty, and as "cache" when it is 1.
    std::string m_package;
    int m_cache = 0;

private:
    struct Request;
    struct Shared;

    static Shared& shared();
    void sendNow(Request request);
    void watch(const Ref<CWebServiceClient>& client);
    void release(const Event& event);
    void processRequestSequentialMode();
    void onBatchCompleteHTTP(const Event& event);

    std::vector<Ref<CWebServiceClient>> m_clients;
};

} // namespace plumwick
