#pragma once

#include "runtime/core/Callback.h"

namespace plumwick {

class CGuiGame;
class CLevelView;
class CTileView;

// The shots of a joined pair that holds one cannon or two, and the count of the walls they bring down.
class CannonStep : public Owner {
public:
    // Both must outlive the step.
    CannonStep(CLevelView& view, CGuiGame& gui) : m_view(view), m_gui(gui) {}

    bool selectionHoldsCannon() const;
    // Fires the selected cannons one after the other. When it calls back, both tiles of the pair have left
    // play and the selection is empty.
    void fire(Callback<> onDone);

    int wallsDestroyed() const { return m_wallDestroyed; }
    void resetWalls() { setWalls(0); }

private:
    void startDestroyWall();
    void destroyWall(CTileView& cannon);
    void setWalls(int walls);

    CLevelView& m_view;
    CGuiGame& m_gui;
    Callback<> m_onDone;
    int m_wallDestroyed = 0;
};

} // namespace plumwick
