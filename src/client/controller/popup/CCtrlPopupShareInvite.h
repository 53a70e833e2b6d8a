#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/tuto/CPopupShareInvite.h"

namespace plumwick {

// The social centre, as the title menu and the map open it. `init` takes the tracker name.
class CCtrlPopupShareInvite : public CCtrlPopup<CPopupShareInvite> {};

} // namespace plumwick
