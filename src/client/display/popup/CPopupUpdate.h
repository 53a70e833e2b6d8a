#pragma once

#include "client/display/popup/CPopupView.h"

namespace plumwick {

// Offers a newer version. It reports CLICK_UPDATE or `close`, and waits to be hidden.
class CPopupUpdate : public CPopupView {
public:
    CPopupUpdate();

    void init();

private:
    void onUpdate();
};

} // namespace plumwick
