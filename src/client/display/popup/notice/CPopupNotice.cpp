#include "client/display/popup/notice/CPopupNotice.h"

#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {

CPopupNotice::CPopupNotice() : CPopupView(EventClient::POPUP_SOCIAL_FINISHED) {}

void CPopupNotice::hide()
{
    if (isOpen()) {
        CAudioManagerClient::playButtonClick();
        CPopupView::hide();
    }
}

Clip& CPopupNotice::createNotice(std::string_view linkageName, std::string_view groupName,
                                 int activationFrame)
{
    createClip(linkageName, activationFrame);
    Clip& group = clip().clip(groupName);
    CToolsClient::setLabel(group.button("bt_valid"), "COMMON_OK");
    addButton(group.button("bt_valid"), [this] { hide(); });
    addButton(clip().button("bt_close"), [this] { hide(); });
    return group;
}

void CPopupNotice::setTexts(const Clip& group, std::string_view titleKey, std::string_view textKey)
{
    CToolsClient::setText(group.text("txt_1"), titleKey);
    CToolsClient::setText(group.text("txt_2"), textKey);
}

} // namespace plumwick
