/*
 * Builds a popup on the error layer that closes without the help of an owner, and replaces the
 * usual opening sound with its own.
 */
#include "client/display/popup/CPopupError.h"

#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr int ACTIVATION_FRAME = 32;

} // namespace

CPopupError::CPopupError() : CPopupView(EventClient::ERROR_VIEW_FINISHED, Constants::LAYER_ERROR) {}

void CPopupError::init()
{
    createClip("POPUP_ERROR", ACTIVATION_FRAME);
    // With the usual close button hidden, `bt_continue` is the one way out that this popup offers.
    clip().child("bt_close").setVisible(false);
    addCloseButton(Closing::BY_ITSELF, "bt_continue");
    CToolsClient::setLabel(clip().button("bt_continue"), "COMMON_OK");
    CToolsClient::setText(clip().text("txt_2"), "POPUP_ERROR");
    CToolsClient::setText(clip().text("dial_bubble.txt_4"), "POPUP_ERROR_CAT");
}

void CPopupError::playOpeningSound()
{
    CAudioManagerClient::playSFX("sfx_ig_popup_error_open");
}

} // namespace plumwick
