/*
 * Posts a form and sorts the answer into success, service error or transport error. Successes
 * leave through `requestCompleteHandler`, which a derived class may replace, and the failures meet
 * in `checkErrorConfig`, which counts, logs and announces them. The `CURLLoader` goes along with
 * the load, so each outcome finds the callbacks and the form of its own call.
 */
#include "framework/webservice/CWebServiceClient.h"

#include "framework/debug/CDebug.h"
#include "framework/webservice/CWebServiceEvent.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/io/Json.h"
#include "runtime/io/Loader.h"

#include <fmt/format.h>

namespace plumwick {

namespace {

// The call's own fields win over keys of the same name in the reply.
CWSEventObject resultOf(const CURLLoader& loader, Json reply = {})
{
    CWSEventObject result = CWSEventObject::fromReply(std::move(reply));
    result.completeCallback = loader.completeCallback;
    result.errorCallback = loader.errorCallback;
    result.service = loader.service;
    return result;
}

} // namespace

void CWebServiceClient::sendHTTPRequest(std::string_view service, const WSParams& params,
                                        WSCallback onComplete, WSCallback onError)
{
    const std::string name(service);
    const CURLLoader loader{std::move(onComplete), std::move(onError), name,
                            buildForm({{"service", name}, {"output", "JSON"}}, params)};
    CDebug::log(encodeForm(loader.params), CDebug::TRACE_WS);
    CDebug::log("======== >    load request " + name, CDebug::TRACE_WS);
    post(loader);
}

void CWebServiceClient::post(const CURLLoader& loader)
{
    // This failure is announced before `post` returns, so listeners have to be registered before
    // sending.
    if (!isWebAddress(m_serviceURL)) {
        CDebug::log(fmt::format("catch: {}", BAD_ADDRESS), CDebug::TRACE_ERROR);
        CWSEventObject result = resultOf(loader);
        result.type = BAD_ADDRESS;
        checkErrorConfig(loader, std::move(result), ERROR_LOAD);
        return;
    }
    app().loader().load({m_serviceURL, loader.params},
                        {this, [this, loader](const Response& response) { onResponse(loader, response); }});
}

void CWebServiceClient::onResponse(const CURLLoader& loader, const Response& response)
{
    // Comes before the branch because `requestIOErrorHandler` builds its type from the status
    // stored here.
    checkStatus(response.status);
    // A body of exactly 262144 bytes is still decoded, and one byte more takes the error path even
    // though the load went well.
    if (response.ok && response.body.size() <= MAX_REPLY_BYTES) {
        requestCompleteHandler(loader, parseJson(response.body).value_or(Json()));
    } else {
        requestIOErrorHandler(loader);
    }
}

void CWebServiceClient::checkStatus(int status)
{
    // A status of 0 leaves the stored one as it is.
    if (status != 0) {
        m_status = status;
    }
}

void CWebServiceClient::requestCompleteHandler(const CURLLoader& loader, Json reply)
{
    CWSEventObject result = resultOf(loader, std::move(reply));
    // The mere presence of the key makes it an error, even with a null value, because `find`
    // returns null only for a key that is absent.
    if (result.find("service_error") != nullptr) {
        checkErrorConfig(loader, std::move(result), ERROR_SERVICE);
        return;
    }
    result.params = loader.params;
    clearErrors(loader.service);
    dispatch(CWebServiceEvent(CWebServiceEvent::ON_COMPLETE, std::move(result)));
}

void CWebServiceClient::requestIOErrorHandler(const CURLLoader& loader)
{
    CWSEventObject result = resultOf(loader);
    // A 404 gives "http_404", and a reply that is too large but came with 200 gives "http_200". A
    // batch stores no status and so gives "ioError".
    result.type = m_status != 0 ? fmt::format("http_{}", m_status) : "ioError";
    checkErrorConfig(loader, std::move(result), ERROR_IO);
}

void CWebServiceClient::checkErrorConfig(const CURLLoader& loader, CWSEventObject result,
                                         std::string_view errorLevel)
{
    // The first error of a service creates its entry, with the default settings.
    CServiceConfigObject& config = m_servicesConfig[loader.service];
    ++config.errors;
    CDebug::log(fmt::format("ERROR {}: {} | Error level: {} | Error count: {}/{}",
                            config.ignore ? "ignored" : "dispatched", loader.service, errorLevel,
                            config.errors, config.trials),
                CDebug::TRACE_ERROR);
    // An ignored error is counted and logged, but neither the callback nor the event follows.
    if (config.ignore) {
        return;
    }
    CDebug::traceObject(result.toJson());

    // A callback that throws must not keep the event from a queue that waits for it.
    runGuarded([&result] { result.errorCallback(result); });
    // Only the event gets the longer name, since the callback above has already run with the plain
    // one. Service "user" with method "get" becomes "user_get". Each match starts again from
    // `loader.service`, so with several the last counts instead of adding up.
    for (const auto& [name, value] : loader.params) {
        if (name == "method") {
            result.service = loader.service + "_" + value;
        }
    }
    dispatch(CWebServiceEvent(CWebServiceEvent::ON_ERROR, std::move(result)));
}

void CWebServiceClient::clearErrors(const std::string& service)
{
    // Looked up with `find`, so that a service without errors gets no entry.
    if (const auto found = m_servicesConfig.find(service); found != m_servicesConfig.end()) {
        found->second.errors = 0;
    }
}

} // namespace plumwick
