#pragma once

#include "client/tuto/CTutoView.h"
#include "client/ws/TrackerName.h"

#include <functional>
#include <string_view>

namespace plumwick {

struct CPopupData;

// The social centre: the ways of bringing friends to the game. It stays open under the dialogs and composers
// that its buttons start.
class CPopupShareInvite : public CTutoView {
public:
    CPopupShareInvite();

    // For a screen, which closes the popup when asked. The name is the category of the tracker records.
    void init(std::string_view trackerName);
    // For a tutorial's step: the popup closes itself, and its records have no category.
    void init(const CPopupData& step);
    void show() override;

private:
    void build(Closing closing);
    void addShareButton(std::string_view path, std::string_view label, std::string_view trackerAction,
                        std::function<void()> share);
    void track(std::string_view label, std::string_view action) const;

    // None in a tutorial.
    TrackerName m_tracker;
};

} // namespace plumwick
