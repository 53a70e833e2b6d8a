/*
 * Covers three popups that make the player an offer or ask for a decision: quitting a level,
 * buying its solution and taking a booster at its end. Each test sets the cash around the price,
 * taps, and compares the events with what the player then owns. A purchase of the solution is paid
 * when its feedback ends, so the frames between tap and check matter. The fixture is shared by all
 * three groups, and the aliases only give each its own test name.
 */
#include "client/controller/CCtrlMyData.h"
#include "client/controller/popup/CCtrlPopupExtro.h"
#include "client/controller/popup/CCtrlPopupQuit.h"
#include "client/controller/popup/CCtrlPopupSolution.h"
#include "client/data/CBoosterData.h"
#include "client/display/CBoosterEndgameView.h"
#include "client/display/CLoseView.h"
#include "framework/events/CEventWithParam.h"
#include "support/LevelPopupTest.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using QuitPopupTest = LevelPopupTest;
using SolutionOfferTest = LevelPopupTest;
using BoosterOfferTest = LevelPopupTest;

TEST_F(QuitPopupTest, TheFirstTapDecides)
{
    for (const std::string button : {"bt_quit", "bt_retry", "bt_close"}) {
        auto& popup = open<CCtrlPopupQuit>(level(PLAIN_LEVEL));
        tap("POPUP_QUIT/" + button);
        // Tapped after every first choice, so a retry or a close would turn into a quit if the
        // popup still listened. The hide that follows must not add a second pair of events either.
        tap("POPUP_QUIT/bt_quit");
        turn([&] { popup.hide(); });

        EXPECT_THAT(events, ElementsAre(EventGame::CLOSE, EventClient::QUIT_VIEW_FINISHED));
        EXPECT_EQ(popup.quitGame, button == "bt_quit");
        // Retry and close have the same result here: both resume the game, and retryGame stays
        // false.
        EXPECT_EQ(popup.resumeGame, button != "bt_quit");
        EXPECT_FALSE(popup.retryGame);
        EXPECT_FALSE(shows("POPUP_QUIT"));
    }
}

// Calls the view directly instead of tapping. The event must not come at once but after the
// feedback, which has ended within 60 frames.
TEST_F(QuitPopupTest, TheEnergyFeedbackEndsInARetry)
{
    auto& view = open<CPopupQuit>(level(PLAIN_LEVEL));
    turn([&] { view.retryForEnergy(); });
    EXPECT_THAT(events, IsEmpty());
    frames(60);
    EXPECT_THAT(events, ElementsAre(EventGame::REPLAY_GAME));
}

TEST_F(SolutionOfferTest, BuyingPaysOnceWhenTheFeedbackEnds)
{
    setCash(60);
    const CLevelDescClient& lost = level(BOMB_LEVEL);
    const auto& offer = open<CCtrlPopupSolution>(lost);
    EXPECT_EQ(frameOf("dog"), 4);
    EXPECT_EQ(textOf("hc_counter/txt"), "60");
    EXPECT_EQ(textOf("bt_buy_soluce/txt2"), "30");

    tap("bt_buy_soluce");
    // Ten frames are still within the feedback, so the second tap must not buy again and the quit
    // button must not cancel. The cash stays at 60 until the feedback ends, then drops by 30 once.
    frames(10);
    tap("bt_buy_soluce");
    tap("bt_quit");
    shot("solution-paying");
    EXPECT_EQ(textOf("feedback_hc_soluce/txt"), "-30");
    EXPECT_EQ(player().hardCurrency(), 60);
    EXPECT_THAT(events, IsEmpty());

    frames(60);
    EXPECT_THAT(events, ElementsAre(EventGame::CLOSE));
    EXPECT_TRUE(offer.activeSolution);
    EXPECT_EQ(player().hardCurrency(), 30);
    EXPECT_TRUE(player().owns(Constants::TYPE_SOLUTION, lost.id));
    // The level has one failure on record after the purchase.
    EXPECT_EQ(player().getLevelFailById(lost.id), 1);
}

TEST_F(SolutionOfferTest, WithTooLittleCashItCanOnlyBeDeclined)
{
    // One short of the price of 30. The cash is set once for both rounds, so the last check shows
    // that neither refusal cost anything.
    setCash(29);
    for (const std::string button : {"bt_quit", "bt_close"}) {
        const auto& offer = open<CCtrlPopupSolution>(level(PLAIN_LEVEL));
        // Takes the opening sounds out of the log, which leaves only the click of the refused
        // purchase.
        sent("sound");
        tap("bt_buy_soluce");
        frames(60);
        EXPECT_THAT(sentNames("sound"), ElementsAre(CLICK));
        EXPECT_THAT(events, IsEmpty());

        tap(button);
        EXPECT_THAT(events, ElementsAre(EventGame::CLOSE));
        EXPECT_FALSE(offer.activeSolution);
    }
    EXPECT_EQ(player().hardCurrency(), 29);
}

TEST_F(SolutionOfferTest, AnOfferThatGoesDuringItsFeedbackCostsNothing)
{
    // Exactly the price, so the purchase starts, but the popup goes after five frames, before the
    // feedback would have paid.
    setCash(30);
    open<CCtrlPopupSolution>(level(PLAIN_LEVEL));
    tap("bt_buy_soluce");
    frames(5);
    close();
    frames(60);
    EXPECT_EQ(player().hardCurrency(), 30);
    EXPECT_FALSE(player().owns(Constants::TYPE_SOLUTION, "chap1_1"));
}

TEST_F(SolutionOfferTest, ADoubleTapOnTheLoseCardBuysNothing)
{
    setCash(30);
    open<CLoseView>(level(PLAIN_LEVEL));
    // Read while the lose card is open, since the taps below go to this fixed point of the stage
    // whatever lies there later.
    const Point ok = find("bt_ok")->localToStage({});
    const auto keepTapping = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            game->tap(ok);
            frames(1);
        }
    };
    // Opened with 0 frames passed, so that the taps cover the whole entrance. The cash of 30 would
    // pay for the solution or for the skip, so any tap that hit a buying button would show in the
    // balance.
    open<CCtrlPopupSolution>(level(PLAIN_LEVEL), 0);
    keepTapping();
    open<CCtrlPopupExtro>(level(PLAIN_LEVEL), 0);
    keepTapping();
    EXPECT_EQ(player().hardCurrency(), 30);
}

TEST_F(BoosterOfferTest, TheFirstOfferIsFreeAndIsTakenOnce)
{
    setCash(0);
    auto& offer = open<CBoosterEndgameView>(level(PLAIN_LEVEL));
    std::string taken;
    offer.listen(EventClient::ACTIVE_BOOSTER_ENDGAME_FREE, this, [&](const Event& event) {
        // The id is copied into a string of the test's own, which can be read after the event is
        // over.
        taken = CEventWithParam::dataOf<const CBoosterData*>(event)->id;
    });
    tap("POPUP_FIRST_BOOSTER/bt_buy");
    tap("POPUP_FIRST_BOOSTER/bt_buy");
    EXPECT_THAT(events, ElementsAre(EventClient::ACTIVE_BOOSTER_ENDGAME_FREE));
    EXPECT_EQ(taken, Constants::BOOSTER_END);

    // Both animations must freeze with true and run again with false. Comparing frames three apart
    // is enough to tell the two states.
    for (const bool stop : {true, false}) {
        turn([&] { offer.stopAnim(stop); });
        const std::pair before{frameOf("booster/fx_stars"), frameOf("fx_rays")};
        frames(3);
        EXPECT_EQ(frameOf("booster/fx_stars") == before.first, stop);
        EXPECT_EQ(frameOf("fx_rays") == before.second, stop);
    }
}

TEST_F(BoosterOfferTest, LaterOffersNeedTheBoostersPrice)
{
    setCash(19);
    // The first opening uses up the free offer, so the second one shows the price of 20, and 19 is
    // one short of it.
    open<CBoosterEndgameView>(level(PLAIN_LEVEL));
    open<CBoosterEndgameView>(level(PLAIN_LEVEL));
    EXPECT_EQ(textOf("bt_buy/txt"), "20");
    EXPECT_EQ(textOf("energy_counter/txt1"), "100/100");
    EXPECT_FALSE(shows("bt_buy_soluce"));
    tap("bt_buy");
    // The refused purchase leaves the close button working, whereas below, with exactly 20, the
    // purchase decides and the same tap is ignored.
    tap("bt_close");
    EXPECT_THAT(events, ElementsAre(EventClient::BOOSTER_ENDGAME_VIEW_FINISHED));

    setCash(20);
    open<CBoosterEndgameView>(level(PLAIN_LEVEL));
    tap("bt_buy");
    tap("bt_close");
    EXPECT_THAT(events, ElementsAre(EventClient::ACTIVE_BOOSTER_ENDGAME));
}

} // namespace
} // namespace plumwick
