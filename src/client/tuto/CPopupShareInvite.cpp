#include "client/tuto/CPopupShareInvite.h"

#include "client/event/EventClient.h"

namespace plumwick {

CPopupShareInvite::CPopupShareInvite() : CTutoView(Constants::LAYER_POPUP) {}

void CPopupShareInvite::init(std::string_view trackerName)
{
    m_tracker = trackerName;
    setFinishedEvent(EventClient::POPUP_SHARE_INVITE_VIEW_FINISHED);
    build(Closing::BY_OWNER);
}

void CPopupShareInvite::init(const CPopupData& /*step*/)
{
    build(Closing::BY_ITSELF);
}

void CPopupShareInvite::show()
{
    CTutoView::show();
}

void CPopupShareInvite::build(Closing closing)
{
    createClip("POPUP_SHARE_INVITE", 23);
    addCloseButton(closing);
}

} // namespace plumwick
