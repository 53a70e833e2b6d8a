/*
 * Fills the friends' places on one chapter page, at construction and again each time the bus
 * reports a new list of positions. Each filling first clears the places, so it can be repeated
 * freely; a log-out only clears them. A picture joins its place when it has loaded, and until then
 * the list of references here keeps it.
 */
#include "client/display/map/MapFriends.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "framework/display/CImageFromUrl.h"
#include "framework/events/CEventManager.h"
#include "framework/events/EventGame.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

constexpr std::string_view PICTURE_HOLDER = "avatar_cont.avatar_img";
constexpr int ONE_FRIEND_FRAME = 1;
constexpr int MORE_FRIENDS_FRAME = 2;

} // namespace

MapFriends::MapFriends(const Clip& page, int chapterNumber) : m_page(page), m_chapterNumber(chapterNumber)
{
    auto& bus = CEventManager::getInstance();
    bus.listen(EventClient::LIST_POS_FRIEND_READY, this, &MapFriends::addAvatarsFriends);
    bus.listen(EventClient::FACEBOOK_LOG_OUT, this, &MapFriends::removeFriends);
    addAvatarsFriends();
}

void MapFriends::addAvatarsFriends()
{
    removeFriends();
    // Friends are looked up by story number, places by slot: with 15 levels to a chapter, slot 2
    // of chapter 3 is story 2 × 15 + 2 = 32.
    const int storyBefore = (m_chapterNumber - 1) * Constants::LEVELS_PER_CHAPTER;
    for (int slot = 1; slot <= Constants::LEVELS_PER_CHAPTER; ++slot) {
        Clip* place = placeAt(slot);
        const FriendList* friends = CCtrlMyData::getInstance().getFriendsAt(storyBefore + slot);
        if (place != nullptr && friends != nullptr && !friends->empty()) {
            place->setVisible(true);
            // The front friend gives the picture; two or more switch the clip to its second frame.
            place->stopAt(friends->size() > 1 ? MORE_FRIENDS_FRAME : ONE_FRIEND_FRAME);
            loadPicture(friends->front(), *place);
        }
    }
}

void MapFriends::removeFriends()
{
    for (int slot = 1; slot <= Constants::LEVELS_PER_CHAPTER; ++slot) {
        if (Clip* place = placeAt(slot)) {
            place->setVisible(false);
            place->clip(PICTURE_HOLDER).removeChildren();
        }
    }
    m_pictures.clear();
}

void MapFriends::loadPicture(const CSaveFriend& person, Clip& place)
{
    const auto picture = CImageFromUrl::fromFile(person.pictSquare, CResourceManager::CURRENT_DOMAIN, false);
    picture->setName(place.name());
    // The listener holds a plain pointer, as a counted reference to the picture inside its own
    // listener would keep it alive.
    picture->listenOnce(EventGame::LOADED, this, [&place, loaded = picture.get()] {
        Clip& holder = place.clip(PICTURE_HOLDER);
        loaded->setScale(holder.localBounds().width / loaded->localBounds().width);
        holder.addChild(loaded->shared_from_this());
    });
    m_pictures.push_back(picture);
}

// Null when the page has no such place, which both loops skip.
Clip* MapFriends::placeAt(int slot) const
{
    return m_page.find<Clip>("map_friends_" + std::to_string(slot));
}

} // namespace plumwick
