/*
 * Builds an achievement from its XML element: attributes fill the ids and dictionary keys, while
 * rewards and conditions are read from child lists by their own types' parsers.
 */
#include "client/data/CAchievData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CAchievData CAchievData::parseXml(XmlNode element)
{
    return {
        .id = textAttribute(element, "id"),
        .idGooglePlay = textAttribute(element, "id_GooglePlay"),
        .idGameCenter = textAttribute(element, "id_GameCenter"),
        .title = textAttribute(element, "title"),
        .desc = textAttribute(element, "desc"),
        .rewards = readChildren(element.child("rewards"), "reward", CGameResource::parseXml),
        .conditions = readChildren(element.child("conditions"), "condition", CCondition::parseXml),
    };
}

} // namespace plumwick
