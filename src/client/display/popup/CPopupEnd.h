#pragma once

#include "client/display/popup/CPopupView.h"

namespace plumwick {

// Tells the player that the next chapter is on its way.
class CPopupEnd : public CPopupView {
public:
    CPopupEnd();

    void init();
};

} // namespace plumwick
