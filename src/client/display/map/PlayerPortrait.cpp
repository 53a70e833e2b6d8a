/*
 * Puts the picture into the holder at once if it has a width, otherwise when it loads.
 */
#include "client/display/map/PlayerPortrait.h"

#include "framework/display/CImageFromUrl.h"
#include "framework/events/EventGame.h"

namespace plumwick {

void PlayerPortrait::show(const Ref<CImageFromUrl>& picture, Container& holder)
{
    clear();
    if (!picture) {
        return;
    }
    m_picture = picture;
    m_holder = &holder;
    if (picture->width() > 0) {
        place();
    } else {
        picture->listenOnce(EventGame::LOADED, this, &PlayerPortrait::place);
    }
}

void PlayerPortrait::clear()
{
    // Drops the wait for an earlier picture, which would otherwise be placed into the wrong
    // holder.
    endCallbacks();
    if (m_picture) {
        m_holder->removeChild(*m_picture);
    }
    m_picture.reset();
    m_holder = nullptr;
}

void PlayerPortrait::place()
{
    const double ownWidth = m_picture->localBounds().width;
    // The name marks a picture already scaled. For a holder 60 wide and a picture 120 wide, the
    // scale is 0.5.
    if (m_picture->name() != PICTURE_NAME && ownWidth > 0) {
        m_picture->setName(PICTURE_NAME);
        m_picture->setScale(m_holder->localBounds().width / ownWidth);
    }
    m_holder->addChild(m_picture);
}

} // namespace plumwick
