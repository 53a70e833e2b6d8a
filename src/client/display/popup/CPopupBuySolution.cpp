/*
 * Fills the offer's clip with texts, the cash counter and the price, and leaves the buying and its
 * event to the base class.
 */
#include "client/display/popup/CPopupBuySolution.h"

#include "client/display/popup/Prices.h"
#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

// The same in every language.
constexpr std::string_view LAUGH = "HAHA";

} // namespace

CPopupBuySolution::CPopupBuySolution() : CLevelPopupView(EventClient::POPUP_SOLUTION_VIEW_FINISHED) {}

void CPopupBuySolution::init(const CLevelDescClient& level)
{
    // Must come first: it makes the clip that the lines below fill, and keeps the level that the
    // purchase reads later.
    createLevelClip(level, "POPUP_BUY_BOOSTER");
    showBoss("dog");
    CToolsClient::setText(clip().text("laugh_1.txt"), LAUGH);
    CToolsClient::setText(clip().text("laugh_2.txt"), LAUGH);
    CToolsClient::setText(clip().text("txt1"), "BTN_GET_SOLUTION");
    CToolsClient::setText(clip().text("txt2"), "BTN_GET_SOLUTION_DESC");
    fillCashCounter(clip().clip("hc_counter"));

    Button& buy = clip().button("bt_buy_soluce");
    CToolsClient::setLabel(buy, "TOOLBAR_PAYMENT", {}, "txt1");
    // The feedback takes its figure from the same function, so the price on the button and the one
    // that plays agree.
    CToolsClient::setLabel(buy, std::to_string(shownPrice(level.solutionCosts)), {}, "txt2");
    addButton(buy, [this] {
        // `this->` is needed because the parameter `level` hides the method. It reads the popup's
        // own copy.
        offerPayment(this->level().solutionCosts, "feedback_hc_soluce", EventClient::ACTIVE_SOLUTION);
    });

    CToolsClient::setLabel(clip().button("bt_quit"), "COMMON_QUITTER");
    addCloseButton(Closing::BY_OWNER, "bt_quit");
    addCloseButton(Closing::BY_OWNER);
}

} // namespace plumwick
