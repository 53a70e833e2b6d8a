#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupCredits.h"

namespace plumwick {

// The credits popup, which the settings popup opens over itself.
class CCtrlPopupCredits : public CCtrlPopup<CPopupCredits> {};

} // namespace plumwick
