#pragma once

#include "shareddata/CCondition.h"

#include <vector>

namespace plumwick {

// A condition of an achievement, a barrier or a chapter, as the data files give it.
class CCondition : public shared::CCondition {
public:
    using shared::CCondition::CCondition;

    static CCondition parseXml(XmlNode element);
    static CCondition clone(const CCondition& condition) { return condition; }
};

using ConditionList = std::vector<CCondition>;

} // namespace plumwick
