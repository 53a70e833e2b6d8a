/*
 * Plays the daily card game and checks what it pays, how its cards turn and when the next bonus
 * comes. A test gets to the dealt cards, reads a card's prize from the frame of its face while the
 * card is still unturned, taps, and compares the cash with the sum worked out beforehand. Days and
 * hours pass through skipCalendar, so nothing waits for real time.
 */
#include "client/controller/CCtrlMyData.h"
#include "runtime/display/Clip.h"
#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <map>

namespace plumwick {
namespace {

// By the frame of the face.
constexpr std::array PRIZES{0, 1, 2, 3, 5};
constexpr double HOUR = 3600;

class DailyBonusTest : public GameTest {
protected:
    // A player who is past the first lessons, on a morning with the bonus still to be taken.
    void launchToTheCards()
    {
        launchAfterWinning(3);
        game->skipCalendar(24 * HOUR);
        openMap();
        await("POPUP_BINGO/card_1");
    }

    void openByButton()
    {
        tap("bt_bingo");
        await("POPUP_BINGO");
    }

    Clip& card(int slot) const
    {
        return dynamic_cast<Clip&>(*find("POPUP_BINGO/card_" + std::to_string(slot)));
    }
    // Frame 4, for example, is worth 5; a frame past the end of the table makes at() throw.
    int prizeOf(int slot) const
    {
        return PRIZES.at(static_cast<std::size_t>(card(slot).clip("card").frame()));
    }
    static int cash() { return CCtrlMyData::getInstance().hardCurrency(); }
};

TEST_F(DailyBonusTest, TheTappedCardIsWonAndTheOthersTurnOverInOrder)
{
    launchToTheCards();
    shot("daily-dealt");
    std::vector<int> prizes;
    for (int slot = 1; slot <= 6; ++slot) {
        prizes.push_back(prizeOf(slot));
    }
    std::ranges::sort(prizes);
    EXPECT_EQ(prizes, (std::vector{1, 1, 1, 2, 3, 5}));

    // The sum must be taken before the tap, as the prize is paid at once.
    const int expectedCash = cash() + prizeOf(4);
    tap(card(4));
    // Neither a second tap on the same card nor one on another card may pay again.
    tap(card(4));
    tap(card(2));
    EXPECT_EQ(cash(), expectedCash);
    EXPECT_FALSE(shows("POPUP_BINGO/bt_close"));

    std::map<int, int> turnedAt;
    for (int frame = 0; frame <= 40; ++frame) {
        for (int slot = 1; slot <= 6; ++slot) {
            if (card(slot).frame() == 2) {
                // try_emplace keeps the first frame at which a card was seen turned and ignores
                // the later ones.
                turnedAt.try_emplace(slot, frame);
            }
        }
        frames();
    }
    // The picked card turns at once. The others start at frame 10 and follow every 3 frames in
    // slot order, with no gap left for slot 4.
    EXPECT_EQ(turnedAt, (std::map<int, int>{{4, 0}, {1, 10}, {2, 13}, {3, 16}, {5, 19}, {6, 22}}));
    shot("daily-turned");

    await("POPUP_BINGO/bt_valid");
    shot("daily-won");
    EXPECT_EQ(textOf("stamp_1/txt"), "Congrats!");
    EXPECT_DOUBLE_EQ(card(4).scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(card(4).x(), 0);
    EXPECT_DOUBLE_EQ(card(1).alpha(), 0);
    EXPECT_TRUE(shows("POPUP_BINGO/bt_close"));
    tap("POPUP_BINGO/bt_valid");
    EXPECT_FALSE(shows("POPUP_BINGO"));
    EXPECT_EQ(cash(), expectedCash);
}

TEST_F(DailyBonusTest, ABonusSurvivesAnExitDuringTheTurningAndReturnsAtMidnight)
{
    launchToTheCards();
    // Together with the 0.75 hours below this has to cross midnight, but not by itself, so the day
    // must start between 9:45 and 10:30.
    game->skipCalendar(13.5 * HOUR);
    const int expectedCash = cash() + prizeOf(1);
    tap(card(1));

    relaunch();
    openMap();
    EXPECT_EQ(cash(), expectedCash);
    EXPECT_FALSE(shows("POPUP_BINGO"));
    openByButton();
    shot("daily-waiting");
    EXPECT_FALSE(shows("POPUP_BINGO/card_1"));
    EXPECT_TRUE(shows("POPUP_BINGO/dial_bubble"));
    tap("POPUP_BINGO/bt_leave");

    game->skipCalendar(0.75 * HOUR);
    openByButton();
    EXPECT_TRUE(shows("POPUP_BINGO/card_1"));
    EXPECT_FALSE(shows("POPUP_BINGO/bt_leave"));
}

TEST_F(DailyBonusTest, ClosingBeforeAPickLeavesTheBonusToBeTaken)
{
    launchToTheCards();
    const int cashBefore = cash();
    tap("POPUP_BINGO/bt_close");
    EXPECT_FALSE(shows("POPUP_BINGO"));
    EXPECT_EQ(cash(), cashBefore);

    openByButton();
    tap(card(6));
    // The smallest prize dealt is 1, so whichever card lies in slot 6 raises the cash.
    EXPECT_GT(cash(), cashBefore);
}

} // namespace
} // namespace plumwick
