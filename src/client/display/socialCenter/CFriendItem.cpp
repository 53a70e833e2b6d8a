/*
 * Builds a friend's row and keeps its tick in step with `m_selected`. Taps and outside calls both
 * go through `setSelected`, but only a tap sends `ON_CLICK_CHECK`. The row has to be initialised
 * before its other calls, which use the clip made there.
 */
#include "client/display/socialCenter/CFriendItem.h"

#include "client/config/Constants.h"
#include "client/display/Checkbox.h"
#include "client/event/EventClient.h"
#include "framework/resources/CResourceManager.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {
namespace {

constexpr double PICTURE_SIZE = 90;

} // namespace

void CFriendItem::init(const CSaveFriend& person)
{
    m_friend = person;
    m_mc = CResourceManager::createClip("CONTAINER_FRIEND_1");
    addChild(m_mc);

    TextField& name = m_mc->text("name_txt");
    CTextFormatManager::applyFontToTextField(name, Constants::FONT_1);
    name.setText(person.fName);
    // Matches the initial true of `m_selected`. If one changes, so must the other.
    showTicked(m_mc->clip("checkbox"));
    m_mc->button("bt_empty").listen(TouchEvent::TAP, this, &CFriendItem::onTap);

    m_friendPicture.load(person.pictLarge, m_mc->clip("friend_icon.friend_img"), PICTURE_SIZE);
}

void CFriendItem::dispose()
{
    endCallbacks();
    m_friendPicture.clear();
}

void CFriendItem::setSelected(bool selected)
{
    // A row that already has the wanted state does not play its tick again, for instance when the
    // whole list is selected.
    if (selected != m_selected) {
        m_selected = selected;
        playTick(m_mc->clip("checkbox"), selected);
    }
}

void CFriendItem::disable(bool disabled)
{
    m_mc->button("bt_empty").setEnabled(!disabled);
}

void CFriendItem::onTap()
{
    // The state changes before the event is sent, so a listener that reads `selected` gets the new
    // value.
    setSelected(!m_selected);
    dispatch(EventClient::ON_CLICK_CHECK);
}

} // namespace plumwick
