#pragma once

#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

namespace plumwick {

class CGuiMap;

// The controller of the bar above the map. It keeps the PlumCash counter up to date, also while the bar is
// hidden, and sends the events of the bar's buttons on as its own.
class CCtrlGuiMap : public EventDispatcher {
public:
    CCtrlGuiMap();
    ~CCtrlGuiMap() override;

    void init();
    void show();
    void hide();
    void dispose();

    void setHardcurrency();
    // For when the chapter has changed.
    void updateBadge();

    CGuiMap& view() const { return *m_view; }

private:
    Owned<CGuiMap> m_view;
};

} // namespace plumwick
