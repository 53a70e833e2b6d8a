/*
 * Fills a tracker record from the three attributes of a step's XML element.
 */
#include "client/tuto/CTrackData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CTrackData CTrackData::parseXML(XmlNode element)
{
    return {textAttribute(element, "d1"), textAttribute(element, "d2"), textAttribute(element, "d3")};
}

} // namespace plumwick
