#pragma once

#include "framework/webservice/CWebServiceClient.h"

namespace plumwick {

// Posts several calls as one request. Each result in the reply's list "data" is announced by an
// `ON_COMPLETE` of its own, and `ON_BATCH_COMPLETE` follows the last.
class CWebServiceBatch : public CWebServiceClient {
public:
    using CWebServiceClient::CWebServiceClient;

    // One call as the JSON text of its field. A parameter "a[b]" becomes the member b of the object a.
    static std::string encodeCall(std::string_view service, const WSParams& params);

    void sendBatch(const WSParams& fields);

protected:
    // A batch that fails is an "ioError", whatever its status.
    void checkStatus(int /*status*/) override {}
    void requestCompleteHandler(const CURLLoader& loader, Json reply) override;
};

} // namespace plumwick
