#pragma once

#include "shareddata/CGameResource.h"

#include <string>

namespace plumwick {

// The countdown that opens the next chapter, as the map file describes it.
struct CTaskData {
    static CTaskData fromXml(XmlNode element);

    std::string id;
    std::string name;
    std::string desc;
    int posMapX = 0;
    int posMapY = 0;
    std::string icon;
    std::string image;
    // In seconds.
    double duration = 0;
    ResourceList rewards;
    ResourceList costs;
    // The price of one acceleration, and the seconds that it takes off.
    ResourceList accelerateCosts;
    double gainDelay = 0;
    std::string type = "normal";
};

} // namespace plumwick
