/*
 * Reads one line of a dialogue from the attributes of its XML element.
 */
#include "client/tuto/CDialData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CDialData CDialData::parseXML(XmlNode element)
{
    CDialData line;
    line.id = intAttribute(element, "id");
    line.idText = textAttribute(element, "idText");
    line.idTextButton = textAttribute(element, "idTextButton");
    // The member's initial value, 25, is handed in as the fallback.
    line.sizeText = intAttribute(element, "sizeText", line.sizeText);
    // Only the exact text "true" disables a button; "True" or "1" leaves it enabled.
    line.disableBtNext = textAttribute(element, "disableBtNext") == "true";
    line.disableBtEmpty = textAttribute(element, "disableBtEmpty") == "true";
    line.action = textAttribute(element, "action");
    line.target = textAttribute(element, "target");
    return line;
}

} // namespace plumwick
