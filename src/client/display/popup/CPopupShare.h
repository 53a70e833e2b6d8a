#pragma once

#include "client/data/CSaveFriend.h"
#include "client/display/popup/CPopupView.h"

#include <vector>

namespace plumwick {

class CImageFromUrl;

// Shows the player beside one of the friends who have passed them on the map. The share button sends
// `PASSED_FRIEND`, which carries that `CSaveFriend`.
class CPopupShare : public CPopupView {
public:
    CPopupShare();

    // Uses up the player's list of such friends.
    void init();
    void dispose() override;

protected:
    void playOpeningSound() override;

private:
    void fillPortrait(const Clip& portrait, std::string_view name, std::string_view pictureUrl);
    void onShare();

    CSaveFriend m_friend;
    std::vector<Ref<CImageFromUrl>> m_pictures;
};

} // namespace plumwick
