#pragma once

#include "runtime/core/ClassWide.h"
#include "runtime/display/Container.h"

namespace plumwick {

class CLaunch;

// The application's root. Once on the stage it creates the launch controller, and from then on pauses and
// resumes the game with the device. It sends `EventGame::LOADED` when the first screen is ready.
class Main : public Container {
public:
    static inline ClassWide<Main*> g_main;

    Main();
    ~Main() override;

    // Valid once `Main` is on the stage.
    static Stage& mStage() { return *(*g_main)->stage(); }

    // Fits the layers to the screen.
    void addView();

private:
    void setUp();
    void handleActivate();
    void handleDeactivate();

    Ref<CLaunch> m_launch;
};

} // namespace plumwick
