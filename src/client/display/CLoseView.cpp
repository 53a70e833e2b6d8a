/*
 * Fills the lost-play card with the reason for the loss, taken from the level's objective, and
 * wires its OK button.
 */
#include "client/display/CLoseView.h"

#include "client/display/popup/ObjectiveLines.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 25;

} // namespace

CLoseView::CLoseView() : CLevelPopupView(EventClient::CINEMATIC_END_VIEW_FINISHED) {}

void CLoseView::init(const CLevelDescClient& level)
{
    createLevelClip(level, "POPUP_LOSE", ACTIVATION_FRAME);
    CToolsClient::setText(clip().text("stamp_2.txt"), lossReasonKey(level.objective()));
    Button& ok = clip().button("bt_ok");
    CToolsClient::setLabel(ok, "COMMON_OK");
    addButton(ok, [this] { quit(); });
}

void CLoseView::quit()
{
    CAudioManagerClient::playButtonClick();
    // Named with its base class because this class's own `hide` only takes the card off its layer.
    // The finished event comes from `removeClip`, which here leaves the clip standing.
    CLevelPopupView::hide();
}

void CLoseView::playOpeningSound()
{
    CAudioManagerClient::playSFX("sfx_fail_mark");
}

} // namespace plumwick
