#pragma once

#include "client/display/popup/notice/CPopupNotice.h"

namespace plumwick {

// Says that the device cannot tweet.
class CPopupNoTwitter : public CPopupNotice {
public:
    void init(std::string_view /*state*/) override
    {
        setTexts(createNotice("POPUP_TWITTER", "twitter_graph"), "MOBILE_POPUP_NOTWITTER_TITLE",
                 "MOBILE_POPUP_NOTWITTER_DESC");
    }
};

} // namespace plumwick
