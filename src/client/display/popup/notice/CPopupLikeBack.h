#pragma once

#include "client/display/popup/notice/CPopupNotice.h"

namespace plumwick {

// Thanks the player who comes back from the game's page.
class CPopupLikeBack : public CPopupNotice {
public:
    void init(std::string_view /*state*/) override
    {
        setTexts(createNotice("POPUP_LIKE_BACK", "like_back_graph"), "MOBILE_POPUP_LIKE_BACK_TITLE",
                 "MOBILE_POPUP_LIKE_BACK_DESC");
    }
};

} // namespace plumwick
