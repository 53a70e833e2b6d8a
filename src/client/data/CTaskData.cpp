/*
 * Builds a timed task from its XML element, taking the simple values from attributes and the three
 * resource lists from nested elements. One parser reads the entries of all three lists, so rewards
 * and prices share the same form.
 */
#include "client/data/CTaskData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CTaskData CTaskData::fromXml(XmlNode element)
{
    CTaskData task;
    task.id = textAttribute(element, "id");
    task.name = textAttribute(element, "name");
    task.desc = textAttribute(element, "desc");
    task.posMapX = intAttribute(element, "posMapX");
    task.posMapY = intAttribute(element, "posMapY");
    task.icon = textAttribute(element, "icon");
    task.image = textAttribute(element, "image");
    task.duration = realAttribute(element, "duration");
    task.rewards = readChildren(element.child("rewards"), "reward", CGameResource::parseXml);
    task.costs = readChildren(element.child("costs"), "cost", CGameResource::parseXml);
    // Uses the same "cost" entries as the list above; only the parent element tells the two prices
    // apart.
    task.accelerateCosts = readChildren(element.child("accelerate_costs"), "cost", CGameResource::parseXml);
    task.gainDelay = realAttribute(element, "gainDelay");
    // The field's initial value is passed as the fallback, so "normal" is named in one place only.
    task.type = textAttribute(element, "type", task.type);
    return task;
}

} // namespace plumwick
