#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupDailyBonus.h"

namespace plumwick {

// The daily bonus. It grants the card and marks the day at the tap, so that a bonus survives a game that is
// closed while the cards turn over.
class CCtrlPopupDailyBonus : public CCtrlPopup<CPopupDailyBonus> {
public:
    CCtrlPopupDailyBonus();
};

} // namespace plumwick
