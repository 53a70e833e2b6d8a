/*
 * Builds the question with one button that ends the game and two that leave the closing to the
 * owner, so that play can go on.
 */
#include "client/display/popup/CPopupQuit.h"

#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Clip.h"

namespace plumwick {

CPopupQuit::CPopupQuit() : CLevelPopupView(EventClient::QUIT_VIEW_FINISHED) {}

void CPopupQuit::init(const CLevelDescClient& level)
{
    createLevelClip(level, "POPUP_QUIT");
    CToolsClient::setText(clip().text("dial_bubble.txt_4"), "QUIT_LEVEL");
    CToolsClient::setLabel(clip().button("bt_quit"), "COMMON_QUIT_LEVEL");
    CToolsClient::setLabel(clip().button("bt_retry"), "COMMON_RESUME");
    addChoiceButton("bt_quit", EventGame::END_GAME);
    // Despite its name, this button carries the resume label and only asks to be closed; it
    // doesn't restart the level.
    addCloseButton(Closing::BY_OWNER, "bt_retry");
    addCloseButton(Closing::BY_OWNER);
}

void CPopupQuit::retry()
{
    choose(EventGame::REPLAY_GAME);
}

} // namespace plumwick
