/*
 * Opens the cards shown before and after a level and checks their texts, marks, sounds and the
 * event by which they report that they are done. A card words its lines from the objective of the
 * level description it is given, and the lose card also reads the shared score record. The
 * objective and win cards report after a time without a tap, while the lose card waits for one.
 * Reporting does not take the objective card off the screen, since hiding it is left to the
 * caller.
 */
#include "client/data/CScoreClient.h"
#include "client/display/CLoseView.h"
#include "client/display/CObjectiveView.h"
#include "client/display/CWinView.h"
#include "framework/text/Translate.h"
#include "support/LevelPopupTest.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LevelCardsTest = LevelPopupTest;

TEST_F(LevelCardsTest, TheObjectiveCardCannotBeTappedAwayAndStaysUntilItIsHidden)
{
    // Opening with 80 stops one frame short of the event. A tap that shortened the wait would
    // therefore show up in the empty list below.
    auto& card = open<CObjectiveView>(level(WALL_LEVEL), 80);
    EXPECT_EQ(textOf("line_objective_1/txt"), "Clear the board");
    EXPECT_EQ(textOf("line_objective_2/txt"), "Walls to destroy: 2");
    EXPECT_EQ(frameOf("line_objective_2/icon_objectives"), 2);
    tap("MENU/bt_play");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(sentNames("sound"), ElementsAre("sfx_ig_popup_win"));

    frames(1);
    EXPECT_THAT(events, ElementsAre(EventClient::OBJECTIVE_VIEW_FINISHED));
    EXPECT_TRUE(shows("POPUP_OBJECTIVES"));
    turn([&] { card.hide(); });
    EXPECT_FALSE(shows("POPUP_OBJECTIVES"));
}

TEST_F(LevelCardsTest, TheWinCardWordsItsSecondLineByTheObjective)
{
    // A count of 1 has its own wording for walls. An objective without a second line, known or
    // not, leaves that line hidden.
    const std::vector<std::pair<CData, std::string>> cases{
        {{"destroyWall", 3}, "You destroyed 3 walls"},
        {{"destroyWall", 1}, "You destroyed the wall"},
        {{"bombes", 1}, "No bomb exploded"},
        {{"clearBoard", 1}, ""},
        {{"unheardOf", 1}, ""},
    };
    // This is a copy, because each case replaces the achievements.
    CLevelDescClient description = level(PLAIN_LEVEL);
    for (const auto& [objective, text] : cases) {
        description.achievements = {objective};
        open<CWinView>(description);
        // The text is read only while the line is shown, so a hidden line compares as empty.
        EXPECT_EQ(shows("line_objective_2") ? textOf("line_objective_2/txt") : "", text);
        EXPECT_EQ(markOf("line_objective_1"), "check");
        EXPECT_EQ(markOf("line_objective_2"), text.empty() ? "" : "check");
    }
}

TEST_F(LevelCardsTest, TheWinCardGreetsThePlayerToTheJingleOfTheLevelsTune)
{
    open<CWinView>(level(2), 19);
    EXPECT_THAT(sentNames("sound"), ElementsAre("jgl_ig_win_2", "sfx_ig_popup_win"));
    EXPECT_THAT(textOf("dial_bubble/txt_3"), testing::HasSubstr("Player"));
    // Both sounds have gone out by now, but the first line has not received its mark yet.
    EXPECT_EQ(markOf("line_objective_1"), "");
    frames(62);
    EXPECT_THAT(events, ElementsAre(EventClient::CINEMATIC_END_VIEW_FINISHED));
}

TEST_F(LevelCardsTest, TheLoseCardBlamesALockedBoardBeforeTheObjective)
{
    const std::vector<std::tuple<int, bool, std::string>> cases{
        {PLAIN_LEVEL, false, "END_LOSE_OBJ_BASE"}, {WALL_LEVEL, false, "END_LOSE_OBJ_WALL"},
        {WALL_LEVEL, true, "END_LOSE_OBJ_BASE"},   {BOMB_LEVEL, false, "END_LOSE_OBJ_BOMB"},
        {BOMB_LEVEL, true, "END_LOSE_OBJ_BASE"},
    };
    for (const auto& [story, locked, key] : cases) {
        // The flag lives in a singleton, so every case sets it, and does so before the card opens.
        // When it is set, wall and bomb levels fall back to the base text.
        CScoreClient::getInstance().gameLocked = locked;
        open<CLoseView>(level(story));
        EXPECT_EQ(textOf("stamp_2/txt"), translate(key)) << story;
    }
}

TEST_F(LevelCardsTest, TheLoseCardWaitsForOneTapOnOk)
{
    auto& card = open<CLoseView>(level(PLAIN_LEVEL), 200);
    EXPECT_THAT(events, IsEmpty());
    tap("bt_ok");
    // The second tap must add neither an event nor a click sound.
    tap("bt_ok");
    EXPECT_THAT(events, ElementsAre(EventClient::CINEMATIC_END_VIEW_FINISHED));
    EXPECT_THAT(sentNames("sound"), ElementsAre("sfx_fail_mark", CLICK));
    turn([&] { card.hide(); });
    EXPECT_FALSE(shows("POPUP_LOSE"));
}

} // namespace
} // namespace plumwick
