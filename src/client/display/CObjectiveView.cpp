#include "client/display/CObjectiveView.h"

#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int HELD_FRAME = 36;

} // namespace

CObjectiveView::CObjectiveView() : CHeldCardView(EventClient::OBJECTIVE_VIEW_FINISHED, HELD_FRAME) {}

void CObjectiveView::init(const CLevelDescClient& level)
{
    createLevelClip(level, "POPUP_OBJECTIVES");
    CToolsClient::setText(clip().text("dial_bubble.txt_4"), "OBJ_TITLE");
    showGoals(Wording::TASK);
}

} // namespace plumwick
