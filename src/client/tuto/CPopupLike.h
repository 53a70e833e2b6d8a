#pragma once

#include "client/tuto/CTutoView.h"

namespace plumwick {

struct CPopupData;

// Asks the player to like the game's page on the social network.
class CPopupLike : public CTutoView {
public:
    void init(const CPopupData& data);

private:
    void onClose();
    void onLike();
};

} // namespace plumwick
