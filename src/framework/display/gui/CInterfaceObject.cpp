#include "framework/display/gui/CInterfaceObject.h"

#include "framework/display/gui/CGUIManager.h"

namespace plumwick {

void CInterfaceObject::applyFullscreen()
{
    const CGUIManager& gui = CGUIManager::getInstance();
    // Both count from 1. The first needs no offset, the middle one offset, and the last two.
    const int column = m_fullscreenPosition % EAlign::V_TOP;
    const int row = m_fullscreenPosition / EAlign::V_TOP;
    if (column > 0) {
        setX((1 - column) * gui.offsetX());
    }
    if (row > 0) {
        setY((1 - row) * gui.offsetY());
    }
}

} // namespace plumwick
