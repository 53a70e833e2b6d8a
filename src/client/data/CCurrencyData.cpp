/*
 * Copies a currency element into the record, whose names differ in places: max comes from
 * "maxDefault" and nbDefault from "quantity".
 */
#include "client/data/CCurrencyData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CCurrencyData::CCurrencyData(XmlNode element)
    : max(intAttribute(element, "maxDefault")),
      icon(textAttribute(element, "icon")),
      title(textAttribute(element, "title")),
      nbDefault(intAttribute(element, "quantity")),
      timeReload(intAttribute(element, "timerReload")),
      desc(textAttribute(element, "desc"))
{}

} // namespace plumwick
