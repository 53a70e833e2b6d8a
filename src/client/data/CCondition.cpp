/*
 * Fills the resource part of a condition through its base class, then adds the comparison from the
 * "operator" attribute.
 */
#include "client/data/CCondition.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CCondition CCondition::parseXml(XmlNode element)
{
    CCondition condition;
    static_cast<CGameResource&>(condition) = CGameResource::parseXml(element);
    condition.comparison = textAttribute(element, "operator");
    return condition;
}

} // namespace plumwick
