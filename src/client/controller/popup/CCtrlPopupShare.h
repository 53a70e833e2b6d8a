#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupShare.h"
#include "client/event/EventClient.h"

namespace plumwick {

// The friend-passed popup. Its share button only closes it: nothing is posted.
class CCtrlPopupShare : public CCtrlPopup<CPopupShare> {
public:
    CCtrlPopupShare()
    {
        view().listen(EventClient::PASSED_FRIEND, this, [this] { dispatch(EventGame::CLOSE); });
    }
};

} // namespace plumwick
