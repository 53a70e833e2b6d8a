/*
 * Gives tutorial views their text helpers and two rules: opening without a usable button fails,
 * and leaving the screen does nothing once closed.
 */
#include "client/tuto/CTutoView.h"

#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/text/CTextFormatManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <stdexcept>

namespace plumwick {

CTutoView::CTutoView(std::string_view layer) : CPopupView(EventClient::TUTO_VIEW_FINISHED, layer) {}

void CTutoView::show()
{
    CPopupView::show();
    // The throw reaches `CTutoManager::playStep`, which drops this view and goes on to the next
    // step.
    if (!buttonsAreArmed()) {
        throw std::runtime_error(clip().symbol() + " does not open at this kind of popup's frame");
    }
}

void CTutoView::leaveScreen()
{
    if (isOpen()) {
        removeFromLayer();
    }
}

Replacements CTutoView::playerName()
{
    return {{"[FIRST_NAME_PLAYER]", CCtrlMyData::getInstance().getProfile().firstname}};
}

void CTutoView::setTextSize(TextField& field, int size)
{
    // Sizes from 1 up to the field's height are applied: in a field 30 high, 30 is used, while 0
    // and 31 change nothing.
    if (size > 0 && size <= field.height()) {
        CTextFormatManager::changeSizeToTextField(field, size);
    }
}

void CTutoView::setTitle(TextField& field, std::string_view key)
{
    CToolsClient::setText(field, key);
    field.setColour(Constants::TEXT_COLOUR);
}

} // namespace plumwick
