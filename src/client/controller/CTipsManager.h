#pragma once

#include "client/data/CTipsData.h"

#include <vector>

namespace plumwick {

// The tips of the level's loading screen.
class CTipsManager {
public:
    static CTipsManager& getInstance();

    // Takes the root element of the tips file.
    void parseTips(XmlNode root);
    // A tip at random among those that suit the story number; null when none does.
    const CTipsData* getTips(int story) const;

private:
    std::vector<CTipsData> m_tips;
};

} // namespace plumwick
