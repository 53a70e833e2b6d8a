#pragma once

#include "client/data/CCondition.h"
#include "runtime/graphics/Geometry.h"

#include <string>
#include <string_view>

namespace plumwick {

// The barrier at the end of a chapter: what opens it, and what opening it grants.
struct CBarrierDesc {
    static CBarrierDesc parseXml(XmlNode element);

    // The first condition of that type, or null.
    const CCondition* getConditionByType(std::string_view type) const;

    // Whether the player fails its first condition on a level.
    bool isBlocked() const;
    static bool canBeValided() { return false; }
    // Whether the player owns it as passed.
    bool isValided() const;

    std::string id;
    std::string icon;
    Point position;
    ConditionList conditions;
    ResourceList rewards;
    ResourceList costs;
    ResourceList helper;
};

} // namespace plumwick
