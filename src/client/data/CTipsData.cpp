/*
 * Reads a loading-screen tip from XML and derives its picture frame from the image name. The
 * numeric fields pass their initial values as fallbacks, so a tip without story bounds suits each
 * story from 1 upwards.
 */
#include "client/data/CTipsData.h"

#include "shareddata/values/Numbers.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

CTipsData CTipsData::parseXml(XmlNode element)
{
    CTipsData tip;
    tip.text1 = textAttribute(element, "text1");
    tip.sizeText1 = intAttribute(element, "sizeText1", tip.sizeText1);
    tip.text2 = textAttribute(element, "text2");
    tip.sizeText2 = intAttribute(element, "sizeText2", tip.sizeText2);
    tip.img = textAttribute(element, "img");
    tip.storyMin = intAttribute(element, "storyMin", tip.storyMin);
    tip.storyMax = intAttribute(element, "storyMax", tip.storyMax);
    return tip;
}

std::optional<int> CTipsData::pictureFrame() const
{
    // "frame_8" gives 8.
    return numberAfter("frame_", img);
}

} // namespace plumwick
