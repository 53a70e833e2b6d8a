#pragma once

#include "framework/webservice/CWSEventObject.h"
#include "framework/webservice/WSParam.h"
#include "runtime/events/EventDispatcher.h"

#include <map>
#include <string>
#include <string_view>

namespace plumwick {

// What a client remembers of one call while it is in flight.
struct CURLLoader {
    WSCallback completeCallback;
    WSCallback errorCallback;
    std::string service;
    FormFields params;
};

// The errors that one service has had on a client.
struct CServiceConfigObject {
    // Only shown in the log: nothing is tried again.
    int trials = 2;
    bool ignore = false;
    int errors = 0;
};

// Posts service requests to one address, and announces each outcome as a `CWebServiceEvent`. A reply that
// is no JSON object counts as a success without keys.
class CWebServiceClient : public EventDispatcher {
public:
    static constexpr std::string_view ERROR_LOAD = "error_load";
    static constexpr std::string_view ERROR_IO = "error_io";
    static constexpr std::string_view ERROR_SERVICE = "error_service";

    // The `type` of a result whose request could not start, because the address is no web address.
    static constexpr std::string_view BAD_ADDRESS = "bad_address";
    // A larger reply is not decoded, since that would hold up the frames. It fails like the transport. The
    // JSON reader itself refuses a reply nested too deep or with too many keys in one object, which then
    // counts as no JSON.
    static constexpr std::size_t MAX_REPLY_BYTES = 256 * 1024;

    explicit CWebServiceClient(std::string serviceURL) : m_serviceURL(std::move(serviceURL)) {}

    void sendHTTPRequest(std::string_view service, const WSParams& params, WSCallback onComplete = {},
                         WSCallback onError = {});

protected:
    void post(const CURLLoader& loader);
    virtual void checkStatus(int status);
    virtual void requestCompleteHandler(const CURLLoader& loader, Json reply);
    void requestIOErrorHandler(const CURLLoader& loader);
    void checkErrorConfig(const CURLLoader& loader, CWSEventObject result, std::string_view errorLevel);
    void clearErrors(const std::string& service);

private:
    void onResponse(const CURLLoader& loader, const Response& response);

    // The last HTTP status of any of its loads.
    int m_status = 0;
    std::string m_serviceURL;
    std::map<std::string, CServiceConfigObject> m_servicesConfig;
};

} // namespace plumwick
