#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupQuit.h"

namespace plumwick {

// The quit popup of a level. Every choice sends `CLOSE`; from then on the flags tell which it was.
class CCtrlPopupQuit : public CCtrlPopup<CPopupQuit> {
public:
    CCtrlPopupQuit();

    bool resumeGame = true;
    bool quitGame = false;
    bool retryGame = false;

private:
    void closeWith(bool& choice);
};

} // namespace plumwick
