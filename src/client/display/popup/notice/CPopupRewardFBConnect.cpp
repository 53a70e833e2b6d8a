/*
 * Fills a notice with the quantity of one of two rewards read from `CStatics`, and starts its
 * check mark when shown. It only displays the reward and changes no balance.
 */
#include "client/display/popup/notice/CPopupRewardFBConnect.h"

#include "client/controller/CStatics.h"
#include "client/tools/CToolsClient.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr int REWARD_ACTIVATION_FRAME = 32;

} // namespace

void CPopupRewardFBConnect::init(std::string_view state)
{
    // Any state other than the invitation one is treated as the first connection.
    const bool invite = state == Constants::STATE_REWARD_FB_INVITE;
    const CStatics& statics = CStatics::getInstance();
    const auto& reward = invite ? statics.bonusInviteAllFriends() : statics.bonusFBConnect();

    const Clip& group = createNotice("POPUP_PURCHASE", "purchase_graph", REWARD_ACTIVATION_FRAME);
    CToolsClient::setText(group.text("txt"), invite ? "THANK_TITLE" : "MOBILE_POPUP_REWARD_FB_TITLE");
    // A reward that is not set shows as 0.
    CToolsClient::setPlainText(group.text("product_quantity"), decimalText(reward ? reward->quantity : 0));
}

void CPopupRewardFBConnect::show()
{
    CPopupNotice::show();
    clip().clip("purchase_graph.checksign").playFrom(2);
}

} // namespace plumwick
