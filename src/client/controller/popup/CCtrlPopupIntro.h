#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupIntro.h"

namespace plumwick {

// The map's popup about one level. `init` takes the level. Its owner answers `PLAY_GAME` with `hide`.
class CCtrlPopupIntro : public CCtrlPopup<CPopupIntro> {
public:
    CCtrlPopupIntro() : CCtrlPopup({EventGame::PLAY_GAME}) {}
};

} // namespace plumwick
