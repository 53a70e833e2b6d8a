#pragma once

#include "runtime/events/EventDispatcher.h"

namespace plumwick {

// PENDING
// The controller of the map screen. It dispatches `EventGame::INITIALISED`, `EventGame::END_GAME` and
// `EventClient::LEVEL_SELECTED`, which carries a `const CLevelDescClient*`.
class CCtrlMap : public EventDispatcher {
public:
    void init() {}
    void show() {}
    void showGui() {}
    void hideGui() {}
    void hide(bool /*stopMusic*/ = true) {}
    void dispose() {}
    void playMusic() {}
};

} // namespace plumwick
