#pragma once

#include "runtime/core/Owner.h"

namespace plumwick {

class RatingPrompt;

// Hands the rating prompt to its service, which decides when to show it, and tracks the player's answer.
class CRateReminder : public Owner {
public:
    static CRateReminder& getInstance();

    // Counts as a launch.
    void init();
    // Opens the store's rating page, whatever the prompt's conditions.
    void showRatingsPageNow();

private:
    RatingPrompt* m_service = nullptr;
};

} // namespace plumwick
