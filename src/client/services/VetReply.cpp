#include "client/services/VetReply.h"

#include "runtime/io/Json.h"
#include "runtime/io/Request.h"
#include "runtime/services/SocialNetwork.h"

#include <algorithm>

namespace plumwick {

namespace {

constexpr std::size_t MAX_TEXT_BYTES = 2048;
constexpr std::size_t MAX_LIST_ENTRIES = 2000;

bool isAllowedPicture(const Json& address, const SocialNetwork& service)
{
    const auto* url = address.get_ptr<const std::string*>();
    return url != nullptr && (isWebAddress(*url) || service.isOwnPicture(*url));
}

Json vetList(const Json& list, const SocialNetwork& service)
{
    Json kept = Json::array();
    for (std::size_t index = 0; index < std::min(list.size(), MAX_LIST_ENTRIES); ++index) {
        kept.push_back(vetReply(list[index], service));
    }
    return kept;
}

Json vetObject(const Json& object, const SocialNetwork& service)
{
    Json kept = Json::object();
    for (const auto& [key, value] : object.items()) {
        kept[key] = key != "url" || isAllowedPicture(value, service) ? vetReply(value, service) : Json();
    }
    return kept;
}

} // namespace

Json vetReply(const Json& reply, const SocialNetwork& service)
{
    if (reply.is_array()) {
        return vetList(reply, service);
    }
    if (reply.is_object()) {
        return vetObject(reply, service);
    }
    const auto* text = reply.get_ptr<const std::string*>();
    return text != nullptr && text->size() > MAX_TEXT_BYTES ? Json() : reply;
}

} // namespace plumwick
