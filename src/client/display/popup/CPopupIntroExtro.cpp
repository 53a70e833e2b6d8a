/*
 * Builds the parts that the intro and the result popups have in common. `build` has to come first,
 * because the other methods work on the clip and the level that it sets up. It also creates the
 * friend strip, which lives on a child of that clip and is therefore disposed of before it.
 */
#include "client/display/popup/CPopupIntroExtro.h"

#include "client/controller/CCtrlMyData.h"
#include "client/display/popup/ObjectiveLines.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/Translate.h"
#include "runtime/display/Clip.h"

namespace plumwick {

void CPopupIntroExtro::dispose()
{
    if (m_lb) {
        // The member is emptied before the strip is disposed of, so a second `dispose` finds
        // nothing left to do here.
        std::exchange(m_lb, nullptr)->dispose();
    }
    CLevelPopupView::dispose();
}

void CPopupIntroExtro::build(const CLevelDescClient& level, const Lines& lines)
{
    createLevelClip(level, "POPUP_INTRO_EXTRO");
    CToolsClient::setText(clip().text("header_cont.txt"), "LEVEL_TITLE", {{"[ID_STORY]", level.idStory}});
    showGoals(lines);
    m_lb = makeOwned<CCtrlLeaderboard>();
    m_lb->init(clip().clip("leaderboard"));
}

void CPopupIntroExtro::showGoals(const Lines& lines) const
{
    // Both sets are hidden first, whichever one is asked for, because the clip carries the lines
    // of the intro and of the lost play side by side.
    for (const Lines& set : {LINES, LOSE_LINES}) {
        setChildrenVisible({set.single, set.base, set.plus, set.extra}, false);
    }
    const CData objective = level().objective();
    // A goal other than clearing the board comes on top of it, so it takes the three-part display.
    // A level whose type is neither gets no line at all.
    if (const Goal goal = goalOf(objective); goal != Goal::CLEAR_BOARD) {
        showObjectiveLine(clip().clip(lines.base), Goal::CLEAR_BOARD, objective);
        clip().child(lines.plus).setVisible(true);
        showObjectiveLine(clip().clip(lines.extra), goal, objective);
    } else if (objective.type == Constants::GAMEPLAY_CLEAR_BOARD) {
        showObjectiveLine(clip().clip(lines.single), goal, objective);
    }
}

void CPopupIntroExtro::fillHeadingAndMedals() const
{
    CToolsClient::setText(clip().text("objective_title.txt"), "OBJ_TITLE");
    CToolsClient::setText(clip().text("medal_1.txt"), "BADGE_OBJ");
    CToolsClient::setText(clip().text("medal_2.txt"), "BADGE_BOOSTER");
    // The third badge is about the number of taps: a limit of 12 gives "12" and the translated
    // word. A level without a limit shows 0.
    CToolsClient::setText(clip().text("medal_3.txt"),
                          std::to_string(level().tapLimit().value_or(0)) + " " + translate("COMMON_CLICS"));

    int iconFrame = 0;
    for (const Medal& medal : MEDALS) {
        Clip& icon = iconOf(medal);
        // The icons share one clip with a frame for each badge, so the order of `MEDALS` decides
        // the picture: frames 1, 2 and 3.
        icon.stopAt(++iconFrame);
        icon.setVisible(CCtrlMyData::getInstance().owns(medal.badgeType, level().id));
    }
}

Clip& CPopupIntroExtro::iconOf(const Medal& medal) const
{
    return clip().clip(medal.path).clip("medal_icon");
}

} // namespace plumwick
