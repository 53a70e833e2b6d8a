/*
 * Keeps a decoded reply behind a shared pointer and offers its top-level keys by name, then merges
 * them with the set fields for the log. Both a missing reply and a missing key come out of `find`
 * as null.
 */
#include "framework/webservice/CWSEventObject.h"

#include "framework/tools/Texts.h"
#include "runtime/io/Json.h"

namespace plumwick {

CWSEventObject CWSEventObject::fromReply(Json reply)
{
    CWSEventObject result;
    if (reply.is_object()) {
        // Stored before the lookups below, because `textOf` reads the reply through `result.find`.
        result.reply = std::make_shared<const Json>(std::move(reply));
    }
    const auto textOf = [&result](std::string_view key) {
        const Json* value = result.find(key);
        return value != nullptr && !value->is_null() ? plainText(*value) : "";
    };
    result.service = textOf("service");
    result.type = textOf("type");
    return result;
}

const Json* CWSEventObject::find(std::string_view key) const
{
    if (!reply) {
        return nullptr;
    }
    const auto found = reply->find(key);
    return found != reply->end() ? &*found : nullptr;
}

Json CWSEventObject::toJson() const
{
    Json object = reply ? *reply : Json::object();
    // A set field replaces the reply's key of the same name.
    if (!service.empty()) {
        object["service"] = service;
    }
    if (!type.empty()) {
        object["type"] = type;
    }
    if (params) {
        object["params"] = encodeForm(*params);
    }
    return object;
}

} // namespace plumwick
