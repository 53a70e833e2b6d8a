/*
 * Converts typed quantities between reward texts, XML, JSON and the record. A bad or missing field
 * does not stop the reading: it falls back to 0 or an empty text. `toObject` writes the names that
 * `fromObject` reads, while `getObject` writes a shorter form without the key, so whoever stores
 * that has to keep the key beside it.
 */
#include "shareddata/CGameResource.h"

#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"
#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

CGameResource::CGameResource(std::string_view resourceType, int resourceValue, double resourceQuantity,
                             double resourcePercentage, int resourceMax, std::string_view key)
    : type(resourceType),
      value(resourceValue),
      valueS(key),
      max(resourceMax),
      quantity(resourceQuantity),
      percentage(resourcePercentage)
{}

CGameResource CGameResource::of(std::string_view type, std::string_view key, double quantity)
{
    return CGameResource(type, 0, quantity, 0, 0, key);
}

CGameResource CGameResource::fromRewardString(std::string_view text)
{
    auto fields = splitAt(text, ';');
    // Pads missing fields with empty ones and drops extra ones, so the three indexes below are
    // valid: "currency;20" gives 20 with an empty key.
    fields.resize(3);
    return of(fields[0], fields[2], finiteNumberIn(fields[1]).value_or(0));
}

CGameResource CGameResource::parseXml(XmlNode element)
{
    CGameResource resource;
    resource.type = textAttribute(element, "type");
    resource.value = intAttribute(element, "value");
    resource.valueS = textAttribute(element, "valueS");
    resource.max = intAttribute(element, "max");
    resource.quantity = realAttribute(element, "qty");
    resource.percentage = realAttribute(element, "percentage");
    return resource;
}

CGameResource CGameResource::fromObject(const Json& object)
{
    const double quantity = numberAt(object, "quantity").value_or(0);

    CGameResource resource;
    resource.type = textAt(object, "type").value_or("");
    resource.value = intAt(object, "value").value_or(0);
    resource.valueS = textAt(object, "valueS").value_or("");
    // The lower bound of 0 turns a negative maximum into 0, which means unbounded.
    resource.max = intAt(object, "max", 0).value_or(0);
    // A fraction is kept, so 2.5 stays, but 3e9 becomes 0 as it is beyond an int.
    resource.quantity = fitsInt(quantity) ? quantity : 0;
    resource.percentage = numberAt(object, "percentage").value_or(0);
    return resource;
}

Json CGameResource::toObject() const
{
    Json object;
    object["type"] = type;
    object["value"] = value;
    object["valueS"] = valueS;
    object["max"] = max;
    object["quantity"] = plainNumber(quantity);
    object["percentage"] = plainNumber(percentage);
    return object;
}

Json CGameResource::getObject() const
{
    Json saved;
    saved["quantity"] = plainNumber(quantity);
    // Left out at 0, the value that `fromObject` gives a missing maximum.
    if (max != 0) {
        saved["max"] = max;
    }
    return saved;
}

int CGameResource::wholeQuantity() const
{
    return cutToInt(quantity);
}

} // namespace plumwick
