#pragma once

#include "client/display/popup/CPopupView.h"

namespace plumwick {

// Says, above everything else, that a request to the web service went wrong. Its one button closes it.
class CPopupError : public CPopupView {
public:
    CPopupError();

    void init();

protected:
    void playOpeningSound() override;
};

} // namespace plumwick
