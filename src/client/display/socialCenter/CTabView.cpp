/*
 * Runs a grid of friends with ticks, a confirm button and an optional box that selects all. `init`
 * must come first, as it stores the view and shows the loader; a derived class then calls
 * `showFriends` or `showMessage`. The rows hold the selection themselves, and `getFriendsSelected`
 * collects it from them on demand. Taps on rows and on the box update the confirm button, whose
 * own tap goes to the derived `onConfirm`.
 */
#include "client/display/socialCenter/CTabView.h"

#include "client/display/Checkbox.h"
#include "client/display/socialCenter/CFriendItem.h"
#include "client/display/socialCenter/ListScroller.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/CFilters.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"

#include <algorithm>
#include <utility>

namespace plumwick {
namespace {

constexpr int COLUMN_WIDTH = 295;
constexpr int ROW_HEIGHT = 75;
constexpr std::string_view LIST = "friendlist_cont.friendlist";
constexpr std::string_view THUMB = "friendlist_cont.scroller";

} // namespace

CTabView::CTabView() = default;

CTabView::~CTabView() = default;

void CTabView::init(Clip& view)
{
    m_view = std::static_pointer_cast<Clip>(view.shared_from_this());
    if (auto* label = view.find<TextField>("txt_all")) {
        CToolsClient::setText(*label, "COMMON_SELECT_ALL");
    }
    // Null when the view has no such box; later uses outside its own tap handler check for that.
    m_checkBox = view.find<Clip>("checkbox_all");
    if (m_checkBox != nullptr) {
        showTicked(*m_checkBox);
        m_checkBox->listen(TouchEvent::TAP, this, &CTabView::onSelectAllTapped);
    }
    confirmButton().listen(TouchEvent::TAP, this, [this] {
        CAudioManagerClient::playButtonClick();
        onConfirm();
    });

    // These stay hidden until there is something to confirm or to scroll.
    confirmButton().setVisible(false);
    view.child(THUMB).setVisible(false);
    showSelectAll(false);
    showLoader(true);
}

void CTabView::dispose()
{
    endCallbacks();
    // The scroller was made from the list and its thumb, so it goes before the rows are taken out.
    m_scroller.reset();
    for (const Ref<CFriendItem>& row : std::exchange(m_friendsItemArray, {})) {
        row->removeFromParent();
        row->dispose();
    }
}

std::vector<std::string> CTabView::getFriendsSelected() const
{
    std::vector<std::string> ids;
    for (const Ref<CFriendItem>& row : m_friendsItemArray) {
        if (row->selected()) {
            ids.push_back(row->getFriend().uid);
        }
    }
    return ids;
}

void CTabView::selectAll(bool selected)
{
    for (const Ref<CFriendItem>& row : m_friendsItemArray) {
        // `setSelected` sends no event, so `onRowTapped` does not run and the caller has to update
        // the confirm button.
        row->setSelected(selected);
    }
}

void CTabView::removeEventListenerBt()
{
    for (const Ref<CFriendItem>& row : m_friendsItemArray) {
        // The rows and the box go dead along with the confirm button, because a tap on one of them
        // could enable it again.
        row->disable(true);
    }
    confirmButton().setEnabled(false);
    if (m_checkBox != nullptr) {
        m_checkBox->unlistenAll(this);
    }
    m_view->clip(THUMB).setTakesTouches(false);
}

Button& CTabView::confirmButton() const
{
    return m_view->button("bt_confirm");
}

void CTabView::showLoader(bool shown)
{
    Clip& loader = m_view->clip("friendlist_cont.loading");
    loader.setVisible(shown);
    if (shown) {
        loader.play();
    } else {
        loader.stopAt(1);
    }
}

void CTabView::showFriends(FriendList friends)
{
    m_friends = std::move(friends);
    showLoader(false);
    showSelectAll(true);
    confirmButton().setVisible(true);
    for (const CSaveFriend& person : m_friends) {
        addRow(person);
    }

    Clip& list = m_view->clip(LIST);
    // The height is measured after the rows are added. A list that fits gets no scroller, and its
    // thumb stays hidden.
    if (list.height() > ListScroller::SIZE_CONT_FRIENDS) {
        Clip& thumb = m_view->clip(THUMB);
        thumb.setVisible(true);
        m_scroller = makeOwned<ListScroller>(*m_view, list, thumb);
    }
}

void CTabView::showMessage(std::string_view key)
{
    showLoader(false);
    CToolsClient::setText(m_view->text("friendlist_cont.txt_empty"), key);
}

void CTabView::addRow(const CSaveFriend& person)
{
    const int index = static_cast<int>(m_friendsItemArray.size());
    const int column = index % nbColunm;
    const int line = index / nbColunm;

    const auto row = makeRef<CFriendItem>();
    row->init(person);
    row->setPosition(column * COLUMN_WIDTH, line * ROW_HEIGHT);
    row->listen(EventClient::ON_CLICK_CHECK, this, &CTabView::onRowTapped);
    m_view->clip(LIST).addChild(row);
    m_friendsItemArray.push_back(row);
}

void CTabView::showSelectAll(bool shown)
{
    for (const std::string_view name : {"checkbox_all", "txt_all"}) {
        if (DisplayObject* part = m_view->findChild(name)) {
            part->setVisible(shown);
        }
    }
}

void CTabView::enableConfirm(bool enabled)
{
    Button& button = confirmButton();
    button.setEnabled(enabled);
    // The filter comes off in both cases and goes back on only for a disabled button, so repeated
    // calls end in the same look.
    CFilters::removeDesaturateClip(&button);
    if (!enabled) {
        CFilters::desaturateClip(&button);
    }
}

void CTabView::onRowTapped()
{
    // One ticked row is enough to confirm. The box keeps its own state and does not follow the
    // rows.
    enableConfirm(std::ranges::any_of(m_friendsItemArray, &CFriendItem::selected));
}

void CTabView::onSelectAllTapped()
{
    m_isBoxTicked = !m_isBoxTicked;
    // The box's state can stand for the rows here, since the next line gives it to all of them.
    enableConfirm(m_isBoxTicked);
    selectAll(m_isBoxTicked);
    playTick(*m_checkBox, m_isBoxTicked);
}

} // namespace plumwick
