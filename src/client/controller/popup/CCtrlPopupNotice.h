#pragma once

#include "runtime/core/Owned.h"

#include <string>
#include <string_view>

namespace plumwick {

class CPopupNotice;

// Shows the notices about the network, the social network and its rewards, one at a time. A new one closes
// the one on screen, and the notice of a first connection's reward follows the last.
class CCtrlPopupNotice : public Owner {
public:
    CCtrlPopupNotice();
    ~CCtrlPopupNotice() override;
    static CCtrlPopupNotice& getInstance();

    // Takes one of the `Constants::STATE_` names. Any other shows nothing.
    void showPopup(std::string_view state);

private:
    void onFinished();

    Owned<CPopupNotice> m_view;
    std::string m_pendingState;
};

} // namespace plumwick
