/*
 * Takes service calls, adds the shared parameters and either sends each through a client of its
 * own or puts it into the one queue that all objects share. Outcomes come back as events to the
 * handlers that `watch` registers, and `m_clients` keeps each client alive until `release`. In
 * sequential mode those handlers also start the next waiting call. In batch mode the queue leaves
 * through `processRequest`, which runs once the size limit is passed or the timer fires.
 */
#include "framework/webservice/CWebService.h"

#include "framework/alias/Factory.h"
#include "framework/debug/CDebug.h"
#include "framework/tools/CTimeManager.h"
#include "framework/tools/Texts.h"
#include "framework/webservice/CWebServiceBatch.h"
#include "runtime/Application.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Json.h"
#include "runtime/io/Loader.h"

#include <fmt/format.h>

#include <deque>

namespace plumwick {

struct CWebService::Request {
    std::string service;
    WSParams params;
    WSCallback callbackComplete;
    WSCallback callbackError;
    std::string urlAddon;
};

struct CWebService::Shared {
    int id = 0;
    std::string lang = "fr";
    std::string urlWS;
    int queueMaxSize = -1;
    int queueMaxTime = -1;
    bool debug = false;

    std::deque<Request> queue;
    // The leases of the senders of the sequential call in flight and of the running flush timer. A sender
    // that goes away thus blocks nothing.
    Lease callInFlight;
    Lease timerRunning;
    Timers::Id timer = 0;

    // Zero is a real limit and only -1 means none. With a `queueMaxSize` of 0 the first call
    // already makes 1 > 0 and leaves at once.
    bool isBatchMode() const { return queueMaxSize > -1 && queueMaxTime > -1; }
};

namespace {

void logTraffic(std::string_view text)
{
    CDebug::log(text, CDebug::TRACE_WS);
}

std::string urlAddonFor(std::string_view service, const WSParams& params)
{
    // Stays the text "null" when the call has no parameter "method". If there are several, the
    // last one counts.
    std::string method = "null";
    for (const WSParam& param : params) {
        if (param.name == "method") {
            method = param.text();
        }
    }
    return fmt::format("&service={}&method={}", encodeUrlComponent(service), encodeUrlComponent(method));
}

// A call as one address that can be tried by hand, as long as its values are texts and integers.
std::string describeCall(std::string_view urlWS, int id, std::string_view service, const WSParams& params)
{
    std::string address = fmt::format("{}?service={}&output=JSON&id={}", urlWS, service, id);
    for (const WSParam& param : params) {
        const auto* scalar = std::get_if<WSParam::Scalar>(&param.value);
        // For a list `scalar` is null, and `get_if` on a null pointer gives null again, so the
        // test below needs no check before this line.
        const double* number = std::get_if<double>(scalar);
        if (scalar == nullptr || (number != nullptr && !WSParam::isWhole(*number))) {
            return fmt::format("Service call : {}", service);
        }
        address += fmt::format("&{}={}", param.name, param.text());
    }
    return address;
}

} // namespace

CWebService::Shared& CWebService::shared()
{
    return single<Shared>();
}

void CWebService::initWebServices(int id, std::string_view lang, std::string_view urlWS, int queueMaxSize,
                                  int queueMaxTime, bool debug)
{
    Shared& settings = shared();
    // Calls that still wait are dropped without any outcome. A flush timer that is already running
    // is left alone and sends whatever is queued when it fires.
    settings.queue.clear();
    settings.id = id;
    settings.lang = lang;
    settings.urlWS = urlWS;
    settings.queueMaxSize = queueMaxSize;
    settings.queueMaxTime = queueMaxTime;
    settings.debug = debug;
}

void CWebService::sendRequest(std::string_view service, WSParams params, WSCallback onComplete,
                              WSCallback onError)
{
    if (!*enabled) {
        return;
    }
    // Added after the caller's parameters, so the shared id replaces an "id" of the caller:
    // `buildForm` lets the later field win.
    params.emplace_back("id", shared().id);
    if (!m_package.empty()) {
        params.emplace_back("package", m_package);
    }
    if (m_cache == 1) {
        params.emplace_back("cache", 1);
    }

    const std::string urlAddon = urlAddonFor(service, params);
    // Sequential mode is tested first and therefore wins when the batch limits are set as well.
    if (*SEQUENTIAL_MODE) {
        queueRequest(service, std::move(params), std::move(onComplete), std::move(onError), urlAddon);
    } else if (shared().isBatchMode()) {
        // The queued call carries neither callbacks nor an address addition, since the results of
        // a batch are announced as events.
        queueRequest(service, std::move(params));
    } else {
        sendNow(
            {std::string(service), std::move(params), std::move(onComplete), std::move(onError), urlAddon});
    }
}

void CWebService::sendRequestToUrl(std::string_view url, const WSParams& params,
                                   const WSCallback& /*onComplete*/, const WSCallback& /*onError*/)
{
    if (!*enabled) {
        return;
    }
    const FormFields form = buildForm({{"output", "JSON"}}, params);
    logTraffic(encodeForm(form));
    logTraffic(fmt::format("======== >    load request {}", url));

    if (!isWebAddress(url)) {
        CDebug::log(fmt::format("Error url : {}", url), CDebug::TRACE_ERROR);
        return;
    }
    const auto logFailure = [](const Response& response) {
        if (!response.ok) {
            CDebug::log("IO Error : " + response.error);
        }
    };
    // The handler captures nothing of this object and is bound to the application, so the post
    // does not depend on its sender staying alive.
    app().loader().load({std::string(url), form}, {&app(), logFailure});
}

void CWebService::sendNow(Request request)
{
    // Taken when the call leaves, not when it was queued, so a call that waited carries its time
    // of sending.
    request.params.emplace_back("timestamp", CTimeManager::getInstance().getTime());

    const std::string url = shared().urlWS + request.urlAddon;
    auto client = Factory::getNewInstance<CWebServiceClient>("WebServiceClient", url);
    // The factory may have nothing to give under this name, and then the plain client is used.
    if (!client) {
        client = makeRef<CWebServiceClient>(url);
    }
    // Must come before the send. A bad address is reported while `sendHTTPRequest` is still
    // running, and without the listeners that error would go unheard and the sequential queue
    // would stay blocked.
    watch(client);
    client->sendHTTPRequest(request.service, request.params, request.callbackComplete, request.callbackError);
}

// Besides listening, this stores a reference that keeps the client alive after the caller's own
// handle is gone. `removeEventListeners` is the counterpart.
void CWebService::watch(const Ref<CWebServiceClient>& client)
{
    m_clients.push_back(client);
    client->listen(CWebServiceEvent::ON_COMPLETE, this, [this](const Event& event) {
        onCompleteHTTP(dynamic_cast<const CWebServiceEvent&>(event));
    });
    client->listen(CWebServiceEvent::ON_ERROR, this,
                   [this](const Event& event) { onErrorHTTP(dynamic_cast<const CWebServiceEvent&>(event)); });
}

void CWebService::removeEventListeners(CWebServiceClient& client)
{
    client.unlisten(CWebServiceEvent::ON_COMPLETE, this);
    client.unlisten(CWebServiceEvent::ON_ERROR, this);
    // The reference goes last, since it may be the one that keeps the client alive. Nothing here
    // may touch the client afterwards.
    std::erase_if(m_clients, [&client](const Ref<CWebServiceClient>& held) { return held.get() == &client; });
}

void CWebService::release(const Event& event)
{
    if (auto* client = dynamic_cast<CWebServiceClient*>(event.target)) {
        removeEventListeners(*client);
    }
}

void CWebService::onCompleteHTTP(const CWebServiceEvent& event)
{
    const CWSEventObject& result = event.result();
    // Has to precede the call of `processRequestSequentialMode` below, which gives up while the
    // lease is still held.
    shared().callInFlight.reset();
    logTraffic("< ===============  completed " + result.service);
    // A batch has more results to come.
    if (dynamic_cast<CWebServiceBatch*>(event.target) == nullptr) {
        release(event);
    }

    // In sequential mode the next call starts here and the reply's time is not looked at.
    // Otherwise a "timestamp" that reads as a finite number sets the server time.
    if (*SEQUENTIAL_MODE) {
        processRequestSequentialMode();
    } else if (const Json* timestamp = result.find("timestamp")) {
        if (const auto seconds = finiteNumberIn(plainText(*timestamp))) {
            CTimeManager::getInstance().setServerTime(*seconds);
        }
    }
}

void CWebService::onErrorHTTP(const CWebServiceEvent& event)
{
    // An error ends a batch as well as a single call, so the client is let go whatever its kind.
    release(event);
    shared().callInFlight.reset();
    if (*SEQUENTIAL_MODE) {
        processRequestSequentialMode();
    }
}

// The end of a batch that was answered. Only now can its client go, because `onCompleteHTTP` keeps
// it for the results that follow.
void CWebService::onBatchCompleteHTTP(const Event& event)
{
    release(event);
}

void CWebService::queueRequest(std::string_view service, WSParams params, WSCallback onComplete,
                               WSCallback onError, std::string_view urlAddon)
{
    Shared& state = shared();
    state.queue.push_back({std::string(service), std::move(params), std::move(onComplete), std::move(onError),
                           std::string(urlAddon)});

    if (*SEQUENTIAL_MODE) {
        // The call just queued is picked up later, when the outcome of the one in flight reaches
        // `onCompleteHTTP` or `onErrorHTTP`.
        if (!state.callInFlight.expired()) {
            return;
        }
        processRequestSequentialMode();
    }

    // The limit is how many calls may wait, not how many a batch holds: with a limit of 3, the
    // fourth call makes 4 > 3 and all four leave together.
    if (state.queueMaxSize != -1 && std::ssize(state.queue) > state.queueMaxSize) {
        processRequest();
    } else {
        startTimer();
    }
}

void CWebService::processRequestSequentialMode()
{
    Shared& state = shared();
    if (!state.callInFlight.expired()) {
        logTraffic("cannot send WS now");
        return;
    }
    if (state.queue.empty()) {
        return;
    }
    if (state.debug) {
        logTraffic(fmt::format("Processing Sequential queue : {} item(s)", state.queue.size()));
    }

    // Taken off the queue before sending, because a send that fails at once comes back into this
    // method and must find the next call at the front.
    Request request = std::move(state.queue.front());
    state.queue.pop_front();
    // Set before the send for the same reason. If it were set afterwards, a call that failed at
    // once would leave a lease behind with nothing in flight, and the queue would stand still.
    state.callInFlight = lease();
    sendNow(std::move(request));
}

void CWebService::processRequest()
{
    // Stopped first, so that the next call to be queued starts a full new delay.
    stopTimer();
    Shared& state = shared();
    // The queue is emptied before anything is sent, so calls queued from here on belong to the
    // next batch.
    const std::deque<Request> calls = std::exchange(state.queue, {});
    if (calls.empty()) {
        return;
    }
    if (state.debug) {
        logTraffic(fmt::format("Processing Queue : {} item(s)", calls.size()));
    }

    WSParams fields;
    for (const Request& call : calls) {
        if (state.debug) {
            logTraffic(describeCall(state.urlWS, state.id, call.service, call.params));
        }
        // The size of `fields` serves as the index, giving "batch[0]", "batch[1]" and so on. This
        // holds only while nothing else is in the list, so the id and the timestamp must follow
        // the loop.
        fields.emplace_back(fmt::format("batch[{}]", fields.size()),
                            CWebServiceBatch::encodeCall(call.service, call.params));
    }
    fields.emplace_back("id", state.id);
    fields.emplace_back("timestamp", CTimeManager::getInstance().getTime());

    // One address serves the whole batch, with the addition of the last call.
    const auto batch = makeRef<CWebServiceBatch>(state.urlWS + calls.back().urlAddon);
    watch(batch);
    batch->listen(CWebServiceEvent::ON_BATCH_COMPLETE, this, &CWebService::onBatchCompleteHTTP);
    batch->sendBatch(fields);
}

void CWebService::startTimer()
{
    Shared& state = shared();
    // Later calls do not push a running timer back. With a `queueMaxTime` of 500, calls queued at
    // 0 and at 300 both leave at 500.
    if (state.timerRunning.expired() && state.queueMaxTime > -1) {
        state.timerRunning = lease();
        state.timer = app().timers().after(state.queueMaxTime, {this, [this] { completeTimer(); }});
    }
}

void CWebService::completeTimer()
{
    processRequest();
}

// Runs before each flush, also when the timer itself has caused it. Resetting the lease is what
// lets `startTimer` start another.
void CWebService::stopTimer()
{
    Shared& state = shared();
    app().timers().cancel(state.timer);
    state.timerRunning.reset();
}

} // namespace plumwick
