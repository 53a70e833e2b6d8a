#pragma once

#include "client/display/popup/notice/CPopupNotice.h"

namespace plumwick {

// The four notices about a connection: no internet, and not connected, connected or logged out on the social
// network. The one for not connected offers a log-in, and stays until another notice takes its place.
class CPopupStateConnection : public CPopupNotice {
public:
    static bool serves(std::string_view state);

    void init(std::string_view state) override;
};

} // namespace plumwick
