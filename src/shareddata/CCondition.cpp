/*
 * Checks a number against the stored quantity by placing it below, above or at it, then asking
 * whether the operator allows that case.
 */
#include "shareddata/CCondition.h"

#include <cmath>

namespace plumwick {

namespace shared {

CCondition::CCondition(std::string_view resourceType, std::string_view key, double resourceQuantity,
                       std::string_view operatorText)
    : CGameResource(of(resourceType, key, resourceQuantity)), comparison(operatorText)
{}

bool CCondition::test(double number) const
{
    // Only the number is cut: 4.9 is not above a quantity of 4.
    const double whole = std::trunc(number);
    if (whole < quantity) {
        return comparison == "<" || comparison == "<=" || comparison == "!=";
    }
    if (whole > quantity) {
        return comparison == ">" || comparison == ">=" || comparison == "!=";
    }
    return comparison == "=" || comparison == "<=" || comparison == ">=";
}

} // namespace shared

} // namespace plumwick
