#pragma once

#include "client/data/CCondition.h"

#include <string>
#include <string_view>

namespace plumwick {

// Tests conditions against what the player has.
//
// In a list, entries of the type "OR" separate groups. The list holds when all the entries of one group do,
// so an empty list holds.
class CConditionsManager {
public:
    static CConditionsManager& getInstance();

    // Compares by each condition's operator, or with `lockLevel` as `checkConditionLockLevel` does.
    bool checkConditions(const ConditionList& conditions, bool lockLevel = false) const;
    // For a level's unlock conditions. They have no operators, so they are tested as locks in either mode.
    bool checkConditions(const ResourceList& conditions, bool lockLevel = true) const;

    bool checkCondition(const CCondition& condition) const;
    // A level only has to be owned; of anything else the player needs at least the quantity.
    bool checkConditionLockLevel(const CGameResource& entry) const;

    // The number that a condition compares.
    int getValueQty(const CCondition& condition) const;
    // The key of the first entry of that type, or "".
    std::string getValueSCond(const ConditionList& conditions, std::string_view type) const;
};

} // namespace plumwick
