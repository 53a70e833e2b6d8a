#pragma once

#include "client/display/popup/CPopupExtro.h"

namespace plumwick {

// The result popup of the play that has just ended, won or lost. It carries out the purchase of a skip, and
// sends on `EXTRO_VIEW_FINISHED` and `REPLAY_GAME`; its owner answers the latter with `hide`.
class CCtrlPopupExtro : public EventDispatcher {
public:
    void init(const CLevelDescClient& level);
    void show() { m_view->show(); }
    void hide() { m_view->hide(); }
    void dispose();

    const std::string& finishedEvent() const { return m_view->finishedEvent(); }

private:
    void buyLevel();

    Owned<CPopupExtro> m_view;
};

} // namespace plumwick
