/*
 * Gives the notices their shared clip setup and closing. A derived `init` calls `createNotice`,
 * then fills the group that it returns. Both buttons end in the virtual `hide`, so a notice closes
 * itself and its owner only waits for the finished event.
 */
#include "client/display/popup/notice/CPopupNotice.h"

#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/CLayerManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace plumwick {

namespace {

// A tutorial's popup would cover the very notice that answers one of its buttons.
std::string_view frontLayer()
{
    const Container* tutorials = CLayerManager::getInstance().getLayer(Constants::LAYER_TUTO);
    return tutorials != nullptr && tutorials->childCount() > 0 ? Constants::LAYER_TUTO
                                                               : Constants::LAYER_POPUP;
}

} // namespace

// The layer is chosen once, at construction. A tutorial that opens later does not move the notice.
CPopupNotice::CPopupNotice() : CPopupView(EventClient::POPUP_SOCIAL_FINISHED, frontLayer()) {}

void CPopupNotice::hide()
{
    // The base makes the same check, but without this one the click would sound for a notice that
    // is not open.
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
