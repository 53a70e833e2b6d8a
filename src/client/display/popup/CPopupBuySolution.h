#pragma once

#include "client/display/popup/CLevelPopupView.h"

namespace plumwick {

// Offers the level's solution after a lost play. Sends `ACTIVE_SOLUTION` when the player buys it, and
// `CLOSE` when they decline.
class CPopupBuySolution : public CLevelPopupView {
public:
    CPopupBuySolution();

    void init(const CLevelDescClient& level) override;

    // Leads to `REPLAY_GAME`. No button carries it at present.
    void retryForEnergy() { replayAfterFeedback("feedback_energy_retry"); }
    // This offer has no animation to pause.
    void stopAnim(bool /*stop*/) {}
};

} // namespace plumwick
