#include "client/display/socialCenter/CFriendItem.h"

#include "client/config/Constants.h"
#include "client/event/EventClient.h"
#include "client/tools/CImageFromUrlClient.h"
#include "framework/events/EventGame.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {
namespace {

constexpr double PICTURE_SIZE = 90;
constexpr std::string_view TICK = "checkbox.checksign";
constexpr std::string_view PICTURE_HOLDER = "friend_icon.friend_img";

} // namespace

void CFriendItem::init(const CSaveFriend& person)
{
    m_friend = person;
    m_mc = CResourceManager::createClip("CONTAINER_FRIEND_1");
    addChild(m_mc);

    TextField& name = m_mc->text("name_txt");
    CTextFormatManager::applyFontToTextField(name, Constants::FONT_1);
    name.setText(person.fName);
    Clip& tick = m_mc->clip(TICK);
    tick.stopAt(tick.frameCount());
    m_mc->button("bt_empty").listen(TouchEvent::TAP, this, &CFriendItem::onTap);

    m_friendPicture = CImageFromUrlClient::fromFile(person.pictLarge, CResourceManager::CURRENT_DOMAIN, false);
    m_friendPicture->listen(EventGame::LOADED, this, &CFriendItem::showPicture);
}

void CFriendItem::dispose()
{
    endCallbacks();
    m_mc->clip(PICTURE_HOLDER).removeChildren();
    m_friendPicture->dispose();
}

void CFriendItem::setSelected(bool selected)
{
    if (selected == m_selected) {
        return;
    }
    // The tick may still be on its way from an earlier tap, and would then end in the wrong state.
    Clip& tick = m_mc->clip(TICK);
    tick.stopAt(m_selected ? tick.frameCount() : 1);
    tick.play();
    m_selected = selected;
}

void CFriendItem::disable(bool disabled)
{
    m_mc->button("bt_empty").setEnabled(!disabled);
}

void CFriendItem::showPicture()
{
    m_friendPicture->setWidth(PICTURE_SIZE);
    m_friendPicture->setHeight(PICTURE_SIZE);
    Clip& holder = m_mc->clip(PICTURE_HOLDER);
    holder.removeChildren();
    holder.addChild(m_friendPicture);
}

void CFriendItem::onTap()
{
    setSelected(!m_selected);
    dispatch(EventClient::ON_CLICK_CHECK);
}

} // namespace plumwick
