/*
 * Builds the parameters of the debug requests and sends them all to one service, where the
 * "method" entry tells them apart. A shared helper flattens resources into indexed names, so a
 * single resource travels as a list of one.
 */
#include "client/debug/CWSDebug.h"

namespace plumwick {

namespace {

void appendResources(WSParams& params, const ResourceList& resources)
{
    for (std::size_t index = 0; index < resources.size(); ++index) {
        // Indices start at 0, so the type of the second resource is sent as "resources[1][type]".
        const std::string name = "resources[" + std::to_string(index) + "]";
        params.emplace_back(name + "[type]", resources[index].type);
        params.emplace_back(name + "[values]", resources[index].valueS);
        params.emplace_back(name + "[quantity]", resources[index].quantity);
    }
}

} // namespace

CWSDebug::CWSDebug()
{
    // The constructor is public, so this check is what guards against a second instance.
    refuseSecond<CWSDebug>("Instance of CWSDebug already created, please use methode getInstance()");
}

void CWSDebug::addResource(const CGameResource& resource, WSCallback onComplete, WSCallback onError)
{
    WSParams params;
    appendResources(params, {resource});
    params.emplace_back("method", ADD_RESOURCE);
    sendRequest(WS_DEBUG, std::move(params), std::move(onComplete), std::move(onError));
}

void CWSDebug::addWallet(std::string_view type, const ResourceList& resources, WSCallback onComplete,
                         WSCallback onError)
{
    // The wallet's own "type" cannot clash with those of its resources, whose names all begin with
    // "resources[".
    WSParams params{{"type", type}};
    appendResources(params, resources);
    params.emplace_back("method", ADD_WALLET);
    sendRequest(WS_DEBUG, std::move(params), std::move(onComplete), std::move(onError));
}

void CWSDebug::createErrorWS(std::string_view type)
{
    // The empty callbacks mean that the caller is not told of the outcome.
    sendRequest(WS_DEBUG, {{"type", type}, {"method", ERROR_WS}}, {}, {});
}

} // namespace plumwick
