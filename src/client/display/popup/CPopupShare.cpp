/*
 * Builds a popup that pairs the player with one friend taken at random from the list in
 * `CCtrlMyData`. `init` uses the list up, fills the texts and hands both portraits to
 * `fillPortrait`, which sets the name at once and adds the picture when it has loaded. Showing and
 * hiding come from `CPopupView`. A tap on share or close only disarms the buttons and sends an
 * event, so the owner has to hide the popup.
 */
#include "client/display/popup/CPopupShare.h"

#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/CImageFromUrl.h"
#include "framework/events/CEventWithParam.h"
#include "framework/events/EventGame.h"
#include "framework/tools/CTools.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <utility>

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 32;
constexpr double PICTURE_WIDTH = 80;

CSaveFriend takePassingFriend()
{
    // The exchange empties the stored list before it is looked at, so a second popup finds no
    // friend until the list is filled again.
    const auto friends = std::exchange(CCtrlMyData::getInstance().listFriendsPassedInMap, std::nullopt);
    if (!friends || friends->empty()) {
        // With no list or an empty one, a default `CSaveFriend` goes through the rest of `init`
        // like any other.
        return {};
    }
    return friends->at(static_cast<std::size_t>(CTools::randomInt(0, static_cast<int>(friends->size()))));
}

} // namespace

CPopupShare::CPopupShare() : CPopupView(EventClient::POPUP_SHARE_VIEW_FINISHED) {}

void CPopupShare::init()
{
    createClip("POPUP_OVERTAKING", ACTIVATION_FRAME);
    const Clip& graph = clip().clip("overtaking_graph");
    addCloseButton(Closing::BY_OWNER);
    addButton(graph.button("bt_share"), [this] { onShare(); });

    m_friend = takePassingFriend();
    CToolsClient::setLabel(graph.button("bt_share"), "COMMON_OK");
    CToolsClient::setText(graph.text("txt"), "POPUP_INCENTIVE_FRIEND_PASSED_TITLE");
    CToolsClient::setText(graph.text("txt_2"), "POPUP_INCENTIVE_FRIEND_PASSED_DESC",
                          {{"[FRIEND_NAME]", m_friend.fName}});

    const CSaveProfile& player = CCtrlMyData::getInstance().getViralProfile();
    fillPortrait(graph.clip("my_icon"), player.firstname, player.picture);
    fillPortrait(graph.clip("friend_icon"), m_friend.fName, m_friend.pictSquare);
}

void CPopupShare::fillPortrait(const Clip& portrait, std::string_view name, std::string_view pictureUrl)
{
    portrait.text("txt").setText(name);
    if (pictureUrl.empty()) {
        return;
    }
    // `m_pictures` keeps the picture alive while it loads. The reference is to the image and not
    // to its slot in the vector, so it stays good when the vector grows.
    CImageFromUrl& picture = *m_pictures.emplace_back(
        CImageFromUrl::fromFile(pictureUrl, CResourceManager::CURRENT_DOMAIN, false));
    picture.listen(EventGame::LOADED, this, [&picture, &holder = portrait.clip("friend_img")] {
        // The width is known only after loading. A picture 200 wide gets the scale 80 / 200 = 0.4.
        picture.setScale(PICTURE_WIDTH / picture.localBounds().width);
        holder.removeChildren();
        holder.addChild(picture.shared_from_this());
    });
}

void CPopupShare::playOpeningSound()
{
    CAudioManagerClient::playSFX("sfx_ig_popup_purchase_open");
}

void CPopupShare::onShare()
{
    CAudioManagerClient::playButtonClick();
    disarmButtons();
    dispatch(CEventWithParam(EventClient::PASSED_FRIEND, m_friend));
}

void CPopupShare::dispose()
{
    // The base goes first: it ends the LOADED listeners, so a late picture cannot attach itself
    // after the loop has removed the others.
    CPopupView::dispose();
    for (const Ref<CImageFromUrl>& picture : std::exchange(m_pictures, {})) {
        picture->removeFromParent();
    }
}

} // namespace plumwick
