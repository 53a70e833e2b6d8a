#include "client/controller/popup/CCtrlPopupNotice.h"

#include "runtime/core/Singles.h"

namespace plumwick {

CCtrlPopupNotice& CCtrlPopupNotice::getInstance()
{
    return single<CCtrlPopupNotice>();
}

void CCtrlPopupNotice::showPopup(std::string_view state)
{
    m_pendingState = state;
}

} // namespace plumwick
