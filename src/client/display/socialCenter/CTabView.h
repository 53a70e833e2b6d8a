#pragma once

#include "client/data/CSaveFriend.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class Button;
class CFriendItem;
class Clip;
class ListScroller;

// Drives a popup's panel as a list of friends to choose from: the rows, a select-all box, a confirm button,
// and what stands in for the rows while there are none. The derived class says which friends, and what the
// confirm button is for.
class CTabView : public EventDispatcher {
public:
    CTabView();
    ~CTabView() override;

    // The panel starts with its loader turning.
    virtual void init(Clip& view);
    void dispose();

    // Those who are listed.
    const FriendList& friends() const { return m_friends; }
    // The social ids of the ticked rows, in the order of the rows.
    std::vector<std::string> getFriendsSelected() const;
    void selectAll(bool selected);
    // Nothing in the panel answers any more.
    void removeEventListenerBt();

    // To be set before `init`.
    int nbColunm = 1;

protected:
    virtual void onConfirm() = 0;

    Clip& view() const { return *m_view; }
    Button& confirmButton() const;
    void showLoader(bool shown);
    void showFriends(FriendList friends);
    // A text in place of the rows. The empty key clears it.
    void showMessage(std::string_view key);

private:
    void addRow(const CSaveFriend& person);
    void showSelectAll(bool shown);
    void enableConfirm(bool enabled);
    void onRowTapped();
    void onSelectAllTapped();

    Ref<Clip> m_view;
    Clip* m_checkBox = nullptr;
    // The box does not follow rows that change one by one.
    bool m_isBoxTicked = true;
    FriendList m_friends;
    std::vector<Ref<CFriendItem>> m_friendsItemArray;
    Owned<ListScroller> m_scroller;
};

} // namespace plumwick
