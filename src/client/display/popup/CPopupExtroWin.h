#pragma once

#include "client/display/popup/CPopupExtro.h"

#include <vector>

namespace plumwick {

// The result of a won play: awards the badges that it earned one by one, and offers to play again, to go on
// and, once for each level, to share the win.
class CPopupExtroWin : public CPopupExtro {
public:
    void init(const CLevelDescClient& level) override;

    // Leads to `REPLAY_GAME`. No button carries it at present.
    void replayForEnergy() { replayAfterFeedback("feedback_energy_replay"); }

private:
    void activeButtons() override;
    void playOpeningSound() override;
    void playClosingSound() override;
    void markGoals() override;

    void initContinueButtons();
    void continueAndShare();
    void award(const Medal& medal) const;
    static std::vector<Medal> medalsJustWon();
};

} // namespace plumwick
