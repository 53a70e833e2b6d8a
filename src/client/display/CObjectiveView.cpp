/*
 * Fills the card shown before play with a title in the speech bubble and the level's goals worded
 * as tasks. Showing, holding and the finished event are left to `CHeldCardView`.
 */
#include "client/display/CObjectiveView.h"

#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace plumwick {
namespace {

constexpr int HELD_FRAME = 36;
constexpr double BUBBLE_TEXT_SIZE = 50;

} // namespace

CObjectiveView::CObjectiveView() : CHeldCardView(EventClient::OBJECTIVE_VIEW_FINISHED, HELD_FRAME) {}

void CObjectiveView::init(const CLevelDescClient& level)
{
    createLevelClip(level, "POPUP_OBJECTIVES");
    TextField& bubble = clip().text("dial_bubble.txt_4");
    CToolsClient::setText(bubble, "OBJ_TITLE");
    CTextFormatManager::applyFontToTextField(bubble, Constants::FONT_1, BUBBLE_TEXT_SIZE);
    // Centring comes last because the text's height depends on both the wording and the font size
    // set above.
    CTextFormatManager::centerTextVertically(bubble);
    showGoals(Wording::TASK);
}

} // namespace plumwick
