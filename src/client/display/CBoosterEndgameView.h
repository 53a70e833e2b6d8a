#pragma once

#include "client/display/popup/CLevelPopupView.h"

namespace plumwick {

struct CBoosterData;

// Offers the level's end-game booster after a lost play: free the first time, and then for its price.
// Taking it sends `ACTIVE_BOOSTER_ENDGAME_FREE` or `ACTIVE_BOOSTER_ENDGAME` with the `const CBoosterData*`.
// No screen opens it at present: a loss leads to the solution offer.
class CBoosterEndgameView : public CLevelPopupView {
public:
    CBoosterEndgameView();

    // Throws when the level has no such booster.
    void init(const CLevelDescClient& level) override;
    void stopAnim(bool stop);

private:
    void fillFreeOffer();
    void fillPaidOffer();
    void takeBooster();

    const CBoosterData* m_boostData = nullptr;
    bool m_boosterFree = false;
};

} // namespace plumwick
