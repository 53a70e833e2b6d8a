#pragma once

#include "client/display/popup/CPopupIntroExtro.h"

namespace plumwick {

// Presents a level on the map and sends `PLAY_GAME` for its Play button. It also decides whether the play
// follows the level's solution, in `CScoreClient::solutionActived`. The close button closes it by itself.
class CPopupIntro : public CPopupIntroExtro {
public:
    CPopupIntro();

    void init(const CLevelDescClient& level) override;

private:
    void playOpeningSound() override;
    void initSolutionChoice();
    void toggleSolution();
};

} // namespace plumwick
