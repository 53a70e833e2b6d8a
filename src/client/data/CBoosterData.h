#pragma once

#include "shareddata/CGameResource.h"

#include <string>

namespace plumwick {

// A booster as the entities file defines it.
struct CBoosterData {
    static CBoosterData parseXml(XmlNode element);

    void disableBoost() { isActivated = false; }

    std::string id;
    // Dictionary keys.
    std::string title;
    std::string desc;
    std::string icon;
    ResourceList arrayCost;
    int quantity = 0;
    bool isActivated = false;
    // Art names made from the icon's.
    std::string ingameTextOn;
    std::string ingameTextOff;
    std::string ingameTextAnim;
    std::string inMapTextOn;
    std::string inMapTextOff;
    ResourceList actions;
    ResourceList unlocks;
    bool isNotBlocked = true;
    std::string ogUrl;
    // In seconds.
    int timerReload = 0;
    bool isIntro = false;
    std::string type;
};

} // namespace plumwick
