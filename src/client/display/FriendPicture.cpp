/*
 * Loads a picture for a holder that keeps its own art until the picture arrives, when place()
 * swaps the two.
 */
#include "client/display/FriendPicture.h"

#include "client/tools/CImageFromUrlClient.h"
#include "framework/events/EventGame.h"

#include <utility>

namespace plumwick {

void FriendPicture::load(std::string_view url, Container& holder, double size)
{
    // Remembered even for an empty address, so clear() still empties the holder.
    m_holder = &holder;
    if (!url.empty()) {
        m_picture = CImageFromUrlClient::fromFile(url, CResourceManager::CURRENT_DOMAIN, false);
        m_picture->listenOnce(EventGame::LOADED, this, [this, size] { place(size); });
    }
}

void FriendPicture::clear()
{
    endCallbacks();
    // The holder is forgotten here, so a second clear() leaves it alone.
    if (Container* holder = std::exchange(m_holder, nullptr)) {
        holder->removeChildren();
    }
    m_picture.reset();
}

void FriendPicture::place(double size)
{
    m_picture->setWidth(size);
    m_picture->setHeight(size);
    m_holder->removeChildren();
    m_holder->addChild(m_picture);
}

} // namespace plumwick
