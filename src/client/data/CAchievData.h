#pragma once

#include "client/data/CCondition.h"

#include <string>

namespace plumwick {

// One achievement of the achievements file.
struct CAchievData {
    static CAchievData parseXml(XmlNode element);

    std::string id;
    // Its ids on the two game services. Without one it is not tested on that kind of device.
    std::string idGooglePlay;
    std::string idGameCenter;
    // Dictionary keys.
    std::string title;
    std::string desc;
    ResourceList rewards;
    ConditionList conditions;
};

} // namespace plumwick
