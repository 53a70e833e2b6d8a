/*
 * Fills and wires the popup that offers an update. Both of its buttons only send an event,
 * `CLICK_UPDATE` or `EventGame::CLOSE`, and leave the popup open until its owner calls `hide`.
 */
#include "client/display/popup/CPopupUpdate.h"

#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr int ACTIVATION_FRAME = 25;

} // namespace

CPopupUpdate::CPopupUpdate() : CPopupView(EventClient::POPUP_UPDATE_VIEW_FINISHED) {}

void CPopupUpdate::init()
{
    // The clip is left playing, so the owner should call `show` in the same frame; `show` then
    // jumps to frame 25.
    createClip("POPUP_UPDATE", ACTIVATION_FRAME, AtFirstFrame::PLAYING);
    addCloseButton(Closing::BY_OWNER);

    const Clip& group = clip().clip("update_graph");
    CToolsClient::setText(group.text("txt_1"), "MOBILE_POPUP_UPDATE_TITLE");
    CToolsClient::setText(group.text("txt_2"), "MOBILE_POPUP_UPDATE_DESC");
    CToolsClient::setLabel(group.button("bt_valid"), "MOBILE_POPUP_UPDATE_BTN");
    addButton(group.button("bt_valid"), [this] { onUpdate(); });
}

void CPopupUpdate::onUpdate()
{
    CAudioManagerClient::playButtonClick();
    // Disarmed before the event goes out, so a second tap sends nothing.
    disarmButtons();
    dispatch(EventClient::CLICK_UPDATE);
}

} // namespace plumwick
