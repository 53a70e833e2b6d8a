/*
 * Builds a popup whose two buttons both leave the closing to the owner, and puts its texts on
 * through `letter`, which is static and so also serves a clip that no `CPopupEnd` has made.
 */
#include "client/display/popup/CPopupEnd.h"

#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Clip.h"

namespace plumwick {

CPopupEnd::CPopupEnd() : CPopupView(EventClient::POPUP_END_VIEW_FINISHED) {}

void CPopupEnd::init()
{
    createClip(CLIP, ACTIVATION_FRAME);
    addCloseButton(Closing::BY_OWNER);
    addCloseButton(Closing::BY_OWNER, "end_graph.bt_valid");
    letter(clip());
}

void CPopupEnd::letter(const Clip& clip)
{
    const Clip& graph = clip.clip("end_graph");
    CToolsClient::setLabel(graph.button("bt_valid"), "COMMON_OK");
    CToolsClient::setText(graph.text("txt"), "BARRIER_TITLE");
    CToolsClient::setText(graph.text("txt_2"), "BARRIER_FINAL_TEXT");
    // This comes after the text is set, because the centring depends on how tall the text is.
    CTextFormatManager::centerTextVertically(graph.text("txt_2"));
}

} // namespace plumwick
