#pragma once

#include "runtime/core/Owned.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class CPopupUpdate;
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
    void onRefused();

    bool m_check = false;
    std::vector<std::string> m_currentVersionNumber;
    Ref<CPopupUpdate> m_view;
};

} // namespace plumwick
