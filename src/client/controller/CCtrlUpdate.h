#pragma once

#include "client/controller/popup/PopupSlot.h"
#include "client/display/popup/CPopupUpdate.h"

#include <string>
#include <vector>

namespace plumwick {

struct CResourceObject;

// Asks the content server once in a run for the current version, and offers the store when that is newer than
// the application's own. In every other case the player notices nothing.
class CCtrlUpdate : public Owner {
public:
    static CCtrlUpdate& getInstance();

    // Without a network it does nothing, and may be called again.
    void checkUpdate();

private:
    void onConfigLoaded(const CResourceObject& result);
    void openPopup();
    void onAccepted();

    bool m_check = false;
    std::vector<std::string> m_currentVersionNumber;
    PopupSlot<CPopupUpdate> m_view;
};

} // namespace plumwick
