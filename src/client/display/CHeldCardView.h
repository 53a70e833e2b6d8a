#pragma once

#include "client/display/popup/CLevelPopupView.h"
#include "client/display/popup/ObjectiveLines.h"

#include <vector>

namespace plumwick {

// A card without buttons that lists the level's goals. It stands for a while, sends its finished event, and
// stays on screen until its owner hides it.
class CHeldCardView : public CLevelPopupView {
public:
    void show() override;
    void hide() override { removeFromLayer(); }

    // Stands the clip off the stage where `show` shows it first, so that it can be readied beforehand.
    Ref<DisplayObject> standReady() const;

protected:
    CHeldCardView(std::string_view finishedEvent, int heldFrame);

    // Answers the lines that show.
    std::vector<Clip*> showGoals(Wording wording) const;

private:
    int m_heldFrame;
};

} // namespace plumwick
