#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupBuySolution.h"

namespace plumwick {

// The solution offer after a loss. It carries out the purchase, which also counts the lost play as a
// failure. Every choice sends `CLOSE`; from then on the flags tell which it was.
class CCtrlPopupSolution : public CCtrlPopup<CPopupBuySolution> {
public:
    CCtrlPopupSolution();

    bool activeSolution = false;
    bool retry = false;

private:
    void buySolution();
    void onRetry();
};

} // namespace plumwick
