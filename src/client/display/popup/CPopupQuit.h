#pragma once

#include "client/display/popup/CLevelPopupView.h"

namespace plumwick {

// Asks whether to leave the level. Quit sends `END_GAME`; resume and close send `CLOSE`.
class CPopupQuit : public CLevelPopupView {
public:
    CPopupQuit();

    void init(const CLevelDescClient& level) override;

    // Two ways to `REPLAY_GAME`, which no button carries at present.
    void retry();
    void retryForEnergy() { replayAfterFeedback("feedback_energy_retry"); }
};

} // namespace plumwick
