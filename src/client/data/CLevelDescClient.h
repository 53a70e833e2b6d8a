#pragma once

#include "shareddata/CLevelDesc.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// A level as every screen receives it: the shared description with the game's art, music and booster slots.
// Its `path` is a resource name, such as ".level.chap1.chap1_1.xml", and it costs nothing to start.
class CLevelDescClient : public CLevelDesc {
public:
    // The reward and score steps that stand for the three badges.
    static constexpr int STEP_BASE = 1;
    static constexpr int STEP_BOOSTER = 2;
    static constexpr int STEP_HIT = 3;

    static CLevelDescClient parseXml(XmlNode element);

    // The first objective; an empty one when the level has none.
    CData objective() const;
    // The most taps that still earn the hit badge.
    std::optional<int> tapLimit() const;
    // Empty for a step without rewards.
    ResourceList rewardsOfStep(int step) const;
    // The first booster id of a slot such as `Constants::BOOSTER_INGAME`, or "".
    std::string boosterIn(std::string_view slot) const;
    // The resource name of the solution file.
    std::string solutionPath() const;
    // "LEVEL_" and the story number.
    std::string trackerLabel() const;

    // Booster ids by slot, in place of the shared record's plain list.
    IdMap<std::vector<std::string>> boosts;
    int nbBadges = 0;
    std::string bg;
    std::string sound;
    std::string setTiles;
    ResourceList solutionCosts;

private:
    static IdMap<std::vector<std::string>> parseBoosts(XmlNode slots);
};

} // namespace plumwick
