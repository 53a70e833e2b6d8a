#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupEnd.h"

namespace plumwick {

// The coming-soon popup, which the zeppelin of the last chapter opens.
class CCtrlPopupEnd : public CCtrlPopup<CPopupEnd> {};

} // namespace plumwick
