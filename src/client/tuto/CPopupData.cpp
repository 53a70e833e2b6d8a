/*
 * Reads the description of a tutorial's popup from its XML element, cutting the speech bubble's
 * attributes into lists at each semicolon. The action is not read here: `CStepData` takes it from
 * the step's own element.
 */
#include "client/tuto/CPopupData.h"

#include "framework/tools/Texts.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {
namespace {

std::vector<std::string> listAttribute(XmlNode element, const char* name)
{
    // An absent attribute gives an empty list.
    if (!element.attribute(name)) {
        return {};
    }
    return splitAt(textAttribute(element, name), ';');
}

} // namespace

CPopupData CPopupData::parseXML(XmlNode element)
{
    CPopupData data;
    data.liaison = textAttribute(element, "liaison");
    data.liaisonAnim = textAttribute(element, "liaisonAnim");
    data.contAnim = textAttribute(element, "contAnim");
    data.textTuto = textAttribute(element, "textTuto");
    data.sizeTextTuto = intAttribute(element, "sizeTextTuto", data.sizeTextTuto);
    // These three lists belong together by position, but their lengths are not compared here;
    // `CPopupTuto` copes with shorter lists of sizes and texts.
    data.bubbles = listAttribute(element, "bubbles");
    // Files spell this one with a small "t".
    data.sizeTextBubbles = listAttribute(element, "sizetextBubbles");
    data.textBubbles = listAttribute(element, "textBubbles");
    data.button = textAttribute(element, "button");
    data.textButton = textAttribute(element, "textButton");
    return data;
}

} // namespace plumwick
