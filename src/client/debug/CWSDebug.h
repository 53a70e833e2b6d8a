#pragma once

#include "client/ws/CWSClient.h"
#include "runtime/core/Singles.h"
#include "shareddata/CGameResource.h"

#include <string_view>

namespace plumwick {

// The requests of the console to the server's debug service. Like every request, they are dropped while
// `CWebService::enabled` is off.
class CWSDebug : public CWSClient {
public:
    static constexpr std::string_view WS_DEBUG = "debug";
    static constexpr std::string_view ADD_RESOURCE = "userResourcesAdd";
    static constexpr std::string_view ADD_WALLET = "userWalletResourcesAdd";
    static constexpr std::string_view ERROR_WS = "error";

    CWSDebug();
    static CWSDebug& getInstance() { return single<CWSDebug>(); }

    void addResource(const CGameResource& resource, WSCallback onComplete = {}, WSCallback onError = {});
    void addWallet(std::string_view type, const ResourceList& resources, WSCallback onComplete = {},
                   WSCallback onError = {});
    // Asks the server to answer with an error.
    void createErrorWS(std::string_view type);
};

} // namespace plumwick
