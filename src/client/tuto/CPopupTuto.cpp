/*
 * Builds a tutorial's popup from its data and runs its illustration while it is open. A hidden
 * button makes `init` throw, whereas a missing illustration, holder or bubble field is reported
 * and passed over. The illustration waits on its first frame until `activeButtons` starts it, and
 * `hide` stops it again. `m_anim` stays null when there is none, so both check it.
 */
#include "client/tuto/CPopupTuto.h"

#include "client/tools/CToolsClient.h"
#include "client/tuto/CPopupData.h"
#include "framework/resources/CResourceManager.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/tools/Texts.h"
#include "runtime/core/Report.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <stdexcept>

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 32;

// An empty name asks for nothing, so nothing is missing.
void reportMissing(const std::string& name)
{
    if (!name.empty()) {
        reportProblem("a tutorial popup opens without " + name + ", which does not exist");
    }
}

} // namespace

void CPopupTuto::init(const CPopupData& data)
{
    createClip(data.liaison, ACTIVATION_FRAME);
    Button& button = clip().button(data.button);
    // This is the only button wired to close the popup, so the player could not leave if it were
    // hidden.
    if (!button.visible()) {
        throw std::runtime_error(data.liaison + " hides its button " + data.button);
    }
    CToolsClient::setLabel(button, data.textButton);
    addCloseButton(Closing::BY_ITSELF, data.button);
    addIllustration(data);
    fillBubble(data);
}

void CPopupTuto::addIllustration(const CPopupData& data)
{
    // The cast gives null for an object that is not a clip, too. Either way the popup goes on
    // without illustration and caption.
    m_anim = std::dynamic_pointer_cast<Clip>(CResourceManager::getInstance().getInstanceOf(data.liaisonAnim));
    if (!m_anim) {
        reportMissing(data.liaisonAnim);
        return;
    }
    m_anim->stopAt(1);
    if (Clip* window = data.contAnim.empty() ? nullptr : clip().find<Clip>(data.contAnim)) {
        window->addChild(m_anim);
    } else {
        reportMissing(data.contAnim);
    }

    TextField* caption = m_anim->find<TextField>("txt");
    // Without a key, the caption keeps the text and the size that it has in the art.
    if (caption != nullptr && !data.textTuto.empty()) {
        setTextSize(*caption, data.sizeTextTuto);
        CToolsClient::setText(*caption, data.textTuto, {}, Constants::FONT_2);
        // Centring comes last because it depends on the size and the text.
        CTextFormatManager::centerTextVertically(*caption);
    }
}

void CPopupTuto::fillBubble(const CPopupData& data)
{
    for (std::size_t i = 0; i < data.bubbles.size(); ++i) {
        TextField* field = clip().find<TextField>("dial_bubble." + data.bubbles[i]);
        if (field == nullptr) {
            reportMissing(data.bubbles[i]);
            continue;
        }
        // Set here as well as in `setText`, since a field without a text of its own does not get
        // that far.
        CTextFormatManager::applyFontToTextField(*field, Constants::FONT_1);
        // The lists may be shorter than that of the fields. With three fields, one size and two
        // texts, the first field gets both, the second only a text, and the third just the font.
        if (i < data.sizeTextBubbles.size()) {
            setTextSize(*field, cutToInt(data.sizeTextBubbles[i]));
        }
        if (i < data.textBubbles.size()) {
            CToolsClient::setText(*field, data.textBubbles[i], playerName());
            CTextFormatManager::centerTextVertically(*field);
        }
    }
}

void CPopupTuto::activeButtons()
{
    CTutoView::activeButtons();
    if (m_anim) {
        m_anim->playFrom(1);
    }
}

void CPopupTuto::hide()
{
    if (m_anim) {
        m_anim->stop();
    }
    CTutoView::hide();
}

} // namespace plumwick
