#pragma once

#include "client/display/popup/CPopupExtro.h"

namespace plumwick {

// The result of a lost play: marks which goals were missed, and offers to try again. A level that was never
// won can be skipped for PlumCash, which sends `BUY_LEVEL`.
class CPopupExtroLose : public CPopupExtro {
public:
    void init(const CLevelDescClient& level) override;

    // Leads to `REPLAY_GAME`. No button carries it at present.
    void retryForEnergy();

private:
    void playOpeningSound() override {}
    void markGoals() override;

    void initSkip();
    void mark(std::string_view line, bool failed) const;

    bool m_canSkip = false;
};

} // namespace plumwick
