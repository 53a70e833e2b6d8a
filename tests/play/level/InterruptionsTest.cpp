/*
 * Interrupts a level at awkward moments: around its deciding tap, under a popup, before play
 * begins and in the middle of an effect. makeDecidingTap and playUntil bring the board to such a
 * moment, a button is tapped, and the save, the tracker queue and the display layers then show
 * whether the play was counted once and cleared away. The expected number of failures runs on in
 * m_failures for a whole test, so expectEachPlayRecordedOnce has to be called after each round, on
 * the map.
 */
#include "LevelPlayTest.h"
#include "client/config/Constants.h"
#include "client/display/level/CLevelView.h"
#include "framework/display/CLayerManager.h"
#include "runtime/io/Json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace plumwick {
namespace {

class InterruptionsTest : public LevelPlayTest {
protected:
    void startOffline(int story)
    {
        startLevel(story);
        // The network goes only after the level has started. From here on the records stay in the
        // queue that tracked() reads, but the first START may be gone already.
        game->setNetwork(NetworkType::NONE);
    }

    // The last tap of a win, or the tap that sets a bomb off.
    void makeDecidingTap(bool wins)
    {
        // This one tile is the losing tap. For a win the list is replaced by the solution, of
        // which everything but the last tap is played first.
        std::vector<Cell> taps{anyFreeTile()};
        if (wins) {
            taps = board.solutionOf(level());
            board.play({taps.begin(), taps.end() - 1});
        } else {
            burnTheFuse();
        }
        board.tap(taps.back());
    }

    // Taps through the solution until the clip shows.
    void playUntil(const std::string& effect)
    {
        // Returns at the first sight of the clip, since a further tap could let it pass. If the
        // clip never shows, the loop simply runs out and the caller's own wait for the effect
        // fails.
        for (const Cell cell : board.solutionOf(level())) {
            board.tap(cell);
            ASSERT_TRUE(waitUntil([&] { return shows(effect) || board.takesTaps(); }));
            if (shows(effect)) {
                return;
            }
        }
    }

    // On the map: every play since the last call has had one ending, and counted one failure unless it was
    // won.
    void expectEachPlayRecordedOnce()
    {
        std::vector<std::string> records = tracked();
        // Badge and booster records may come in between and are dropped, so that the pattern below
        // sees starts and endings alone.
        std::erase_if(records, [](const std::string& record) {
            return record != "START" && record != "WIN" && record != "LOSE" && record != "QUIT";
        });
        // A reload after a win gives "START WIN START QUIT", because leaving the level quits the
        // new play. A plain quit gives "START QUIT". Two endings without a START between them do
        // not match.
        EXPECT_THAT(fmt::format("{}", fmt::join(records, " ")),
                    ::testing::MatchesRegex("(START )?(WIN|LOSE|QUIT)( START QUIT)?"));
        // Losing and quitting weigh the same: "START LOSE START QUIT" adds two failures, "START
        // WIN" none.
        m_failures += std::ranges::count(records, "LOSE") + std::ranges::count(records, "QUIT");
        EXPECT_EQ(savedRecord().value("nbFail", 0), m_failures);

        for (const std::string_view layer : {Constants::LAYER_GAME, Constants::LAYER_POPUP}) {
            EXPECT_EQ(CLayerManager::getInstance().getLayer(layer)->childCount(), 0) << layer;
        }
    }

private:
    std::ptrdiff_t m_failures = 0;
};

TEST_F(InterruptionsTest, WhateverIsTappedAroundTheEndOfPlayItIsRecordedOnce)
{
    startOffline(BOMB_LEVEL);
    // 2 outcomes, 3 buttons, 10 delays and 2 hesitations make 120 rounds in one running game. The
    // delays crowd around 20 and 30 frames, with one frame to either side, to catch a button that
    // works a frame too early or too late.
    for (const bool wins : {false, true}) {
        for (const char* button : {"GAME/bt_quit", "GAME/gui_options", "GAME/bt_reload"}) {
            for (const int delay : {0, 15, 19, 20, 21, 25, 29, 30, 31, 60}) {
                // The popup is answered at once, or only after the play has ended under it.
                for (const int hesitation : {0, 45}) {
                    SCOPED_TRACE(fmt::format("wins {}, {} after {} frames, waits {}", wins, button, delay,
                                             hesitation));
                    makeDecidingTap(wins);
                    frames(delay);
                    tap(button);
                    frames(hesitation);
                    // What is on the screen depends on the round, so leaveLevel answers whatever
                    // it finds. enterLevel then starts the play that the next round decides.
                    leaveLevel();
                    expectEachPlayRecordedOnce();
                    enterLevel();
                }
            }
        }
    }
}

TEST_F(InterruptionsTest, APlayDecidedUnderAPopupClosesItAndKeepsItsOutcome)
{
    startLevel(BOMB_LEVEL);
    makeDecidingTap(true);
    // The last tile has been tapped but the win is not shown yet, so the quit popup can still open
    // over it. The win must close that popup and keep its three stars.
    tap("GAME/bt_quit");
    ASSERT_TRUE(waitFor("POPUP_WIN"));
    EXPECT_FALSE(shows("POPUP_QUIT"));
    EXPECT_EQ(savedRecord()["stars"], 3);
}

TEST_F(InterruptionsTest, NoTapReachesTheBoardOrTheHudBeforePlayBegins)
{
    startLevel(12);
    tap("bt_reload");
    ASSERT_TRUE(waitFor("GAME"));
    while (!board.isRunning()) {
        board.tap(anyFreeTile());
        // Besides leaving and reloading, the hint is tried. Had it or one of the board taps got
        // through, the win below would fall short of three stars.
        for (const char* button : {"GAME/bt_quit", "GAME/gui_options", "GAME/bt_reload", "booster_on"}) {
            tap(button);
        }
        frames(1);
    }
    board.playSolution(level());
    EXPECT_EQ(savedRecord()["stars"], 3);
    // The one failure is the bt_reload at the top. A quit or another reload that got through would
    // have added to it.
    EXPECT_EQ(savedRecord()["nbFail"], 1);
}

// What this finds shows mostly in a build with the sanitizers.
TEST_F(InterruptionsTest, LeavingInTheMiddleOfAnyEffectLeavesNothingBehind)
{
    struct Case {
        int story;
        std::string effect;
        std::function<void()> cause;
    };
    // Selects the first tile and then the first one with another face, a pair that cannot be
    // joined. The level must hold at least two faces, as the search result is used unchecked.
    const auto refusePair = [this] {
        const std::vector<FaceTile> tiles = board.view().tiles().faceTiles();
        board.play({tiles.front().cell});
        board.tap(std::ranges::find_if(tiles, [&](const FaceTile& tile) {
                      return tile.face != tiles.front().face;
                  })->cell);
    };
    const auto thaw = [this] {
        while (board.takesTaps()) {
            board.tap(anyFreeTile());
        }
    };
    const std::vector<Case> cases{
        {CANNON_LEVEL, "scratch", [this] { playUntil("scratch"); }},
        {CANNON_LEVEL, "FX_RAINBOW_CANNON_3", [this] { playUntil("FX_RAINBOW_CANNON_3"); }},
        {CANNON_LEVEL, "FX_EXPLOSION_SMOKE", [this] { playUntil("FX_EXPLOSION_SMOKE"); }},
        {CANNON_LEVEL, "FX_IMPOSSIBLE", refusePair},
        {CANNON_LEVEL, "booster_off", [this] { tap("booster_on"); }},
        {CANNON_LEVEL, "TILE_BOOSTER_HINT", [this] { tap("booster_on"); }},
        {BOMB_LEVEL, "FX_EXPLOSION", [this] { makeDecidingTap(false); }},
        {ICE_LEVEL, "TILE_FROZEN_TOP", thaw},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.effect);
        stop();
        // A fresh save for each case lets nbFail be exactly 1 after the reload. With the old one,
        // the failures of the cases that share CANNON_LEVEL would add up. The game is stopped
        // first, so it is not running while its data goes.
        std::filesystem::remove_all(documents.path() / "data");
        restart();
        startLevel(each.story);
        const auto cause = [&] {
            each.cause();
            ASSERT_TRUE(waitFor(each.effect, 10));
        };

        cause();
        tap("bt_reload");
        // Checked right after the tap, before the new board is awaited: the reload itself has to
        // clear the popup layer.
        EXPECT_EQ(CLayerManager::getInstance().getLayer(Constants::LAYER_POPUP)->childCount(), 0);
        awaitBoard();
        EXPECT_EQ(savedRecord()["nbFail"], 1);

        // The game itself is closed in the middle of this one.
        cause();
    }
}

} // namespace
} // namespace plumwick
