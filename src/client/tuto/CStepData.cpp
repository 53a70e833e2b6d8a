/*
 * Turns the XML element of a tutorial's step into a step that holds the data for its type.
 */
#include "client/tuto/CStepData.h"

#include "shareddata/values/XmlValues.h"

#include <utility>

namespace plumwick {

CStepData CStepData::parseXML(XmlNode element)
{
    const XmlNode track = element.child("track");
    const XmlNode popup = element.child("popup");
    const XmlNode dials = element.child("dials");

    CStepData step;
    step.type = textAttribute(element, "type");
    // The type and the child element must agree. If the type is unknown or its child is absent,
    // `data` stays as the step was created with it.
    if (step.type == TRACK && track) {
        step.data = CTrackData::parseXML(track);
    } else if (step.type == POPUP && popup) {
        CPopupData data = CPopupData::parseXML(popup);
        // The action stands on the step's element rather than on the popup's, so it is added after
        // parsing.
        data.action = textAttribute(element, "action");
        step.data = std::move(data);
    } else if (step.type == DIAL && dials) {
        step.data =
            DialogueData{textAttribute(dials, "liaison"), readChildren(dials, "dial", CDialData::parseXML)};
    }
    return step;
}

} // namespace plumwick
