/*
 * Builds one row from a clip template and turns a tap on its visible button into an event that
 * carries the friend. Both buttons get their listener, but only the one that fits the type is
 * shown. dispose() ends the callbacks and clears the picture.
 */
#include "client/display/leaderboard/CFriendItemLB.h"

#include "client/config/Constants.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/events/CEventWithParam.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {
namespace {

constexpr double PICTURE_SIZE = 80;

} // namespace

void CFriendItemLB::init(const CSaveFriend& person, std::string_view type)
{
    // The copy is what a tap sends later, so the caller's record need not outlive init().
    m_friend = person;
    m_mc = CResourceManager::createClip("FRIEND_CONTAINER");
    m_mc->text("name_txt").setText(person.fName);
    m_mc->child("ribbon_icon").setVisible(false);

    const bool invites = type == Constants::REQUEST_INVITE;
    addRequestButton("bt_invite", EventClient::ON_CLICK_INVITE, invites);
    addRequestButton("bt_send_energy", EventClient::ON_CLICK_GIFT, !invites);

    m_friendPicture.load(person.pictLarge, m_mc->clip("friend_icon.friend_img"), PICTURE_SIZE);
    addChild(m_mc);
}

void CFriendItemLB::dispose()
{
    endCallbacks();
    m_friendPicture.clear();
}

void CFriendItemLB::addRequestButton(std::string_view path, std::string_view event, bool offered)
{
    DisplayObject& button = m_mc->child(path);
    button.setVisible(offered);
    button.listenOnce(TouchEvent::TAP, this, [this, &button, event] {
        CAudioManagerClient::playButtonClick();
        // Hidden before the event goes out; together with listenOnce this lets the button send its
        // request a single time.
        button.setVisible(false);
        dispatch(CEventWithParam(event, m_friend));
    });
}

} // namespace plumwick
