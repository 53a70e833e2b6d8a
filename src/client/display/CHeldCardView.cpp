/*
 * Runs a card that closes itself: `show` puts it on its layer at a fixed frame, plays a sound and
 * starts a timed hold whose end sends the finished event. A subclass creates the clip in `init`,
 * usually calling `showGoals` there, before `standReady` or `show` is used.
 */
#include "client/display/CHeldCardView.h"

#include "client/sound/CAudioManagerClient.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int HOLD_FRAMES = 80;

} // namespace

CHeldCardView::CHeldCardView(std::string_view finishedEvent, int heldFrame)
    : CLevelPopupView(finishedEvent), m_heldFrame(heldFrame)
{}

void CHeldCardView::show()
{
    addToLayer();
    clip().stopAt(m_heldFrame);
    CAudioManagerClient::playSFX("sfx_ig_popup_win");

    // Alpha goes from 1 to 1, so nothing changes to the eye: the tween serves as a timer that ends
    // at key 80.
    CTweenerAnimator hold(clip());
    hold.addKeys("alpha", {{0, 1}, {HOLD_FRAMES, 1}});
    hold.process({this, [this] { dispatch(finishedEvent()); }});
}

Ref<DisplayObject> CHeldCardView::standReady() const
{
    clip().stopAt(m_heldFrame);
    return clip().shared_from_this();
}

// Clearing the board is listed for every level. If `goalOf` answers that same goal, one line is
// enough and the second is hidden; any other goal fills the second line, and both are returned.
std::vector<Clip*> CHeldCardView::showGoals(Wording wording) const
{
    const CData objective = level().objective();
    Clip& list = clip().clip("objectives_container");
    Clip& first = list.clip("line_objective_1");
    Clip& second = list.clip("line_objective_2");
    showObjectiveLine(first, Goal::CLEAR_BOARD, objective, wording);

    const Goal goal = goalOf(objective);
    if (goal == Goal::CLEAR_BOARD) {
        second.setVisible(false);
        list.stopAt("one_line");
        return {&first};
    }
    showObjectiveLine(second, goal, objective, wording);
    list.stopAt("two_lines");
    return {&first, &second};
}

} // namespace plumwick
