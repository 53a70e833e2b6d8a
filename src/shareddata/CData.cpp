/*
 * Reads an objective from its XML attributes; a `value` that is missing or no number becomes 0.
 */
#include "shareddata/CData.h"

#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

CData CData::parseXml(XmlNode element)
{
    return {.type = textAttribute(element, "type"), .value = realAttribute(element, "value")};
}

int CData::wholeValue() const
{
    return cutToInt(value);
}

} // namespace plumwick
