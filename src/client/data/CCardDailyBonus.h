#pragma once

#include <string>

namespace plumwick {

// One card of the daily bonus.
struct CCardDailyBonus {
    int id = 1;
    // The frame of the card clip that shows it.
    int frame = 1;
    // For `CGameResource::fromRewardString`.
    std::string reward;
};

} // namespace plumwick
