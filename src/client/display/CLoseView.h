#pragma once

#include "client/display/popup/CLevelPopupView.h"

namespace plumwick {

// The card that says why a play was lost. Its OK button ends it with `CINEMATIC_END_VIEW_FINISHED`; it
// stays on screen until its owner hides it.
class CLoseView : public CLevelPopupView {
public:
    CLoseView();

    void init(const CLevelDescClient& level) override;
    void hide() override { removeFromLayer(); }

    // The OK button's action.
    void quit();

private:
    void playOpeningSound() override;
    void removeClip() override { dispatch(finishedEvent()); }
};

} // namespace plumwick
