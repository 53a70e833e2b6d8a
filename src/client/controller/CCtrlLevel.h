#pragma once

#include "runtime/events/EventDispatcher.h"

namespace plumwick {

class CLevelDescClient;

// PENDING
// The controller of one play of one level. It dispatches `EventGame::INITIALISED` and `EventGame::END_GAME`.
class CCtrlLevel : public EventDispatcher {
public:
    // The description must outlive the controller.
    void init(const CLevelDescClient& /*levelDesc*/) {}
    void nextStep() {}
    void show() {}
    void hide() {}
    void dispose() {}
};

} // namespace plumwick
