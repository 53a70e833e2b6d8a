/*
 * Offers an end-game booster after a loss, either free or for a price. `init` finds the booster,
 * settles once whether it is free, then creates the matching clip and fills it. That decision
 * stays in `m_boosterFree` and later steers the price check and the choice of event. Taking the
 * booster ends in a dispatched event that carries the booster's data.
 */
#include "client/display/CBoosterEndgameView.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CStatics.h"
#include "client/display/popup/ObjectiveLines.h"
#include "client/display/popup/Prices.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/events/CEventWithParam.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <stdexcept>

namespace plumwick {
namespace {

constexpr std::string_view FREE_PROMOTION = "BOOSTER_ENDGAME_FREE";
constexpr double PAID_DESCRIPTION_SIZE = 22;

// True only the first time that it is asked.
bool claimFreeOffer()
{
    CCtrlMyData& player = CCtrlMyData::getInstance();
    // The promotion history serves as the flag: an entry under this name counts as used, whatever
    // dates it holds.
    if (player.promos().promotions.contains(FREE_PROMOTION)) {
        return false;
    }
    // Recorded when the offer is shown, so it is used up even if the player does not take it.
    player.setLastTimePromoShown(FREE_PROMOTION, CSavePromo::KIND_VIEW);
    return true;
}

} // namespace

CBoosterEndgameView::CBoosterEndgameView() : CLevelPopupView(EventClient::BOOSTER_ENDGAME_VIEW_FINISHED) {}

void CBoosterEndgameView::init(const CLevelDescClient& level)
{
    m_boostData = CStatics::getInstance().getBoost(level.boosterIn(Constants::BOOSTER_ENDGAME));
    // Checked before the free offer is claimed, so a level without a booster does not use it up.
    if (m_boostData == nullptr) {
        throw std::invalid_argument("level " + level.id + " has no end-game booster");
    }
    // The answer is kept because asking again would give false.
    m_boosterFree = claimFreeOffer();
    // The clip must exist before either fill method runs, since both look up their fields in it.
    createLevelClip(level, m_boosterFree ? "POPUP_FIRST_BOOSTER" : "POPUP_BUY_BOOSTER");
    if (m_boosterFree) {
        fillFreeOffer();
    } else {
        fillPaidOffer();
    }
    TextField& description = clip().text("txt");
    CToolsClient::setText(description, "END_LOSE_BOOST_DESC");
    if (!m_boosterFree) {
        CTextFormatManager::applyFontToTextField(description, Constants::FONT_1, PAID_DESCRIPTION_SIZE);
    }
    addButton(clip().button("bt_buy"), [this] { takeBooster(); });
}

void CBoosterEndgameView::stopAnim(bool stop)
{
    for (const std::string_view path : {"booster.fx_stars", "fx_rays"}) {
        // The effects belong to the popup's clip, so `init` must have run before this is called.
        Clip& effect = clip().clip(path);
        if (stop) {
            effect.stop();
        } else {
            effect.play();
        }
    }
}

void CBoosterEndgameView::fillFreeOffer()
{
    CToolsClient::setText(clip().text("stamp_1.txt"), "TUTO_2CHANCE_TITRE");
    // Here the reason for the loss goes on a stamp and the bubble holds the tutorial sentence; the
    // paid offer puts the reason in the bubble.
    CToolsClient::setText(clip().text("stamp_2.txt"), lossReasonKey(level().objective()));
    CToolsClient::setText(clip().text("dial_bubble.txt_4"), "TUTO_2CHANCE");
    CToolsClient::setLabel(clip().button("bt_buy"), "COMMON_OFFERT");
}

void CBoosterEndgameView::fillPaidOffer()
{
    // The clip comes dressed as the solution offer.
    setChildrenVisible({"dog", "laugh_1", "laugh_2", "txt1", "txt2", "bt_buy_soluce", "bt_quit"}, false);
    setChildrenVisible({"dial_bubble", "txt", "bt_buy", "energy_counter"}, true);

    TextField& reason = clip().text("dial_bubble.txt_4");
    CToolsClient::setText(reason, lossReasonKey(level().objective()));
    // Centring has to follow the text change, because it depends on the height of the new text.
    CTextFormatManager::centerTextVertically(reason);
    CToolsClient::setLabel(clip().button("bt_buy"), std::to_string(shownPrice(m_boostData->arrayCost)));
    fillCashCounter(clip().clip("hc_counter"));

    const CCtrlMyData& player = CCtrlMyData::getInstance();
    // Reads as energy left over the maximum, such as "3/5".
    const std::string energy =
        std::to_string(player.getNbEnergyLeft()) + "/" + std::to_string(player.getNbEnergyMax());
    CToolsClient::setText(clip().text("energy_counter.txt1"), energy);
    // Hides the counter's add button, which leaves the counter for display only.
    clip().child("energy_counter.bt_add").setVisible(false);
    // Only the paid offer adds a close button; the free one adds just the button that takes the
    // booster.
    addCloseButton(Closing::BY_ITSELF);
}

void CBoosterEndgameView::takeBooster()
{
    CAudioManagerClient::playButtonClick();
    // A free booster skips the price check. When the check fails, the method returns with the
    // buttons still armed, so the player can try again or close the popup.
    if (!m_boosterFree && !CCtrlMyData::getInstance().checkCosts(m_boostData->arrayCost)) {
        return;
    }
    // Disarmed before the event goes out, so that a second tap cannot send it twice.
    disarmButtons();
    // Separate event names let listeners tell a free booster from a paid one, as the booster's
    // data is the same in both cases.
    dispatch(CEventWithParam(m_boosterFree ? EventClient::ACTIVE_BOOSTER_ENDGAME_FREE
                                           : EventClient::ACTIVE_BOOSTER_ENDGAME,
                             m_boostData));
}

} // namespace plumwick
