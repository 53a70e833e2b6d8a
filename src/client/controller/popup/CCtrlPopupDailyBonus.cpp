/*
 * Turns the tapped card into a reward: the event carries the card, whose reward string is parsed
 * and granted before the day's bonus is marked as harvested. The event is handled here and not
 * sent on.
 */
#include "client/controller/popup/CCtrlPopupDailyBonus.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/CRewardManager.h"
#include "client/event/EventClient.h"
#include "framework/events/CEventWithParam.h"

namespace plumwick {
namespace {

void grantCard(const Event& event)
{
    const auto& card = CEventWithParam::dataOf<CCardDailyBonus>(event);
    CRewardManager::getInstance().addRewards({CGameResource::fromRewardString(card.reward)});
    CCtrlMyData::getInstance().harvestDailyBonus();
}

} // namespace

CCtrlPopupDailyBonus::CCtrlPopupDailyBonus()
{
    view().listen(EventClient::REWARD_DAILY_BONUS, this, [](const Event& event) { grantCard(event); });
}

} // namespace plumwick
