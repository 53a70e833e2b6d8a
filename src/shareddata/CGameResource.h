#pragma once

#include "runtime/io/JsonFwd.h"
#include "runtime/io/Xml.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class CGameResource;
using ResourceList = std::vector<CGameResource>;

// A typed quantity: the record of everything that the player can own, pay, win or need. `type` and `valueS`
// together are its key, such as ("currency", "hardcurrency") or ("level", "chap1_3").
class CGameResource {
public:
    CGameResource() = default;
    explicit CGameResource(std::string_view resourceType, int resourceValue = 0, double resourceQuantity = 0,
                           double resourcePercentage = 0, int resourceMax = 0, std::string_view key = "");

    // The usual way to make one.
    static CGameResource of(std::string_view type, std::string_view key, double quantity = 1);
    // From "type;quantity;key", such as "currency;20;hardcurrency".
    static CGameResource fromRewardString(std::string_view text);
    static CGameResource parseXml(XmlNode element);
    // A field of the wrong type or beyond the range of an int keeps its default.
    static CGameResource fromObject(const Json& object);
    static CGameResource clone(const CGameResource& resource) { return resource; }

    // All six fields.
    Json toObject() const;
    // The saved form: the quantity, and the maximum if there is one.
    Json getObject() const;

    // The quantity with its fraction cut, for showing it.
    int wholeQuantity() const;
    bool hasSameKey(const CGameResource& other) const { return type == other.type && valueS == other.valueS; }
    bool operator==(const CGameResource&) const = default;

    std::string type;
    int value = 0;
    std::string valueS;
    // 0 means no upper bound.
    int max = 0;
    double quantity = 0;
    double percentage = 0;
};

} // namespace plumwick
