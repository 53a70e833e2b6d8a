/*
 * Fills a booster in one pass over its XML element: plain attributes first, then the art names
 * derived from the icon, then the resource lists.
 */
#include "client/data/CBoosterData.h"

#include "shareddata/values/XmlValues.h"

namespace plumwick {

CBoosterData CBoosterData::parseXml(XmlNode element)
{
    CBoosterData booster;
    booster.id = textAttribute(element, "id");
    booster.title = textAttribute(element, "title");
    booster.desc = textAttribute(element, "desc");
    booster.icon = textAttribute(element, "icon");
    booster.quantity = intAttribute(element, "quantity");
    booster.ogUrl = textAttribute(element, "urlOpenGraph");
    booster.timerReload = intAttribute(element, "timerReload");

    // The icon must be read before this step. An icon "hint" gives "hint_on", "hint_off" and
    // "hint_anim".
    booster.ingameTextOn = booster.icon + "_on";
    booster.ingameTextOff = booster.icon + "_off";
    booster.ingameTextAnim = booster.icon + "_anim";
    // On the map the suffixes are the other way round.
    booster.inMapTextOn = booster.icon + "_mapOff";
    booster.inMapTextOff = booster.icon + "_mapOn";

    booster.arrayCost = readChildren(element.child("costs"), "cost", CGameResource::parseXml);
    booster.actions = readChildren(element.child("actions"), "action", CGameResource::parseXml);
    booster.unlocks =
        readChildren(element.child("unlockConditions"), "unlockCondition", CGameResource::parseXml);
    // Depends on the list read just above: a booster without unlock conditions starts unblocked,
    // and a single condition is enough to block it.
    booster.isNotBlocked = booster.unlocks.empty();
    return booster;
}

} // namespace plumwick
