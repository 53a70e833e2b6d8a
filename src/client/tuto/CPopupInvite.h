#pragma once

#include "client/display/socialCenter/CInviteView.h"
#include "client/tuto/CTutoView.h"

namespace plumwick {

struct CPopupData;

// Lets the player pick friends and invites them. Inviting all who are listed earns a reward.
class CPopupInvite : public CTutoView {
public:
    void init(const CPopupData& data);
    void show() override;
    void hide() override;
    void dispose() override;

private:
    void onInvite();

    Owned<CInviteView> m_inviteView = makeOwned<CInviteView>();
};

} // namespace plumwick
