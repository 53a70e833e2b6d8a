/*
 * Adds to the shared popup a delayed call that marks the goals, and a `hide` that plays the sounds
 * before it closes.
 */
#include "client/display/popup/CPopupExtro.h"

#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "framework/tools/CWaiter.h"
#include "runtime/display/Clip.h"

namespace plumwick {
namespace {

constexpr int MARK_DELAY = 10;

} // namespace

CPopupExtro::CPopupExtro() : CPopupIntroExtro(EventClient::EXTRO_VIEW_FINISHED) {}

void CPopupExtro::show()
{
    CPopupIntroExtro::show();
    CWaiter::after(MARK_DELAY, {this, [this] { markGoals(); }});
}

// More than one button can lead here, so the check keeps a second call from repeating the sounds
// once the popup is closed.
void CPopupExtro::hide()
{
    if (isOpen()) {
        CAudioManagerClient::playButtonClick();
        playClosingSound();
        CPopupIntroExtro::hide();
    }
}

void CPopupExtro::addHideButton(std::string_view path)
{
    addButton(clip().child(path), [this] { hide(); });
}

} // namespace plumwick
