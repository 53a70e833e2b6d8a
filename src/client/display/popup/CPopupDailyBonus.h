#pragma once

#include "client/data/CCardDailyBonus.h"
#include "client/display/popup/CPopupView.h"

#include <string_view>
#include <vector>

namespace plumwick {

// Deals the daily cards face down and lets the player pick one, which it reports by `REWARD_DAILY_BONUS` with
// the `CCardDailyBonus`. The others then turn over and fade, and the won card takes the middle of the table.
// Once today's bonus is taken, it shows Pip waiting for tomorrow instead.
class CPopupDailyBonus : public CPopupView {
public:
    // Its clip, and the frame at which it first shows.
    static constexpr std::string_view CLIP = "POPUP_BINGO";
    static constexpr int ACTIVATION_FRAME = 25;

    CPopupDailyBonus();

    void init();

private:
    struct DealtCard {
        CCardDailyBonus record;
        Clip* card = nullptr;
        Clip* highlight = nullptr;
    };

    Clip& graph() const;
    void clearTable();
    void showWaitingFace();
    void deal();

    void pick(const DealtCard& dealt);
    void turnOthersOver();
    void fadeOthers();
    void zoomWonCard();
    void showResult();

    // In the order of the slots.
    std::vector<DealtCard> m_cards;
    const DealtCard* m_cardWin = nullptr;
};

} // namespace plumwick
