#pragma once

#include "shareddata/CGameResource.h"

#include <string>
#include <string_view>

namespace plumwick {

namespace shared {

// A typed quantity that a number is compared with.
class CCondition : public CGameResource {
public:
    CCondition() = default;
    explicit CCondition(std::string_view resourceType, std::string_view key = "", double resourceQuantity = 0,
                        std::string_view operatorText = "");

    static CCondition clone(const CCondition& condition) { return condition; }

    // Compares the number, its fraction cut, with the quantity. False for an unknown operator.
    bool test(double number) const;

    // The operator: ">", "<", ">=", "<=", "=" or "!=".
    std::string comparison;
};

} // namespace shared

} // namespace plumwick
