/*
 * Turns a tutorial element into a record, handing its `step` children to `CStepData::parseXML`.
 * Without a `show` it belongs to the intro, and `tuto` needs the exact text "true".
 */
#include "client/tuto/CTutoData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CTutoData CTutoData::parseXML(XmlNode element)
{
    CTutoData data;
    data.id = textAttribute(element, "id");
    data.type = textAttribute(element, "type");
    data.show = textAttribute(element, "show", "intro");
    data.levelId = textAttribute(element, "levelId");
    data.tuto = textAttribute(element, "tuto") == "true";
    data.steps = readChildren(element, "step", CStepData::parseXML);
    return data;
}

} // namespace plumwick
