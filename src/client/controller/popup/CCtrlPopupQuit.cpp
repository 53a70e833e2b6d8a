/*
 * Turns the quit popup's two ways out of the level into flags, set before `CLOSE` so that its
 * listener can read them.
 */
#include "client/controller/popup/CCtrlPopupQuit.h"

namespace plumwick {

CCtrlPopupQuit::CCtrlPopupQuit()
{
    view().listen(EventGame::END_GAME, this, [this] { closeWith(quitGame); });
    view().listen(EventGame::REPLAY_GAME, this, [this] { closeWith(retryGame); });
}

void CCtrlPopupQuit::closeWith(bool& choice)
{
    resumeGame = false;
    choice = true;
    dispatch(EventGame::CLOSE);
}

} // namespace plumwick
