#pragma once

#include "client/display/popup/notice/CPopupNotice.h"

namespace plumwick {

// Shows the reward for a first connection or for inviting everybody, which has been granted already.
class CPopupRewardFBConnect : public CPopupNotice {
public:
    void init(std::string_view state) override;
    void show() override;
};

} // namespace plumwick
