/*
 * Runs the life of a popup through frame jumps in its clip. `show` jumps to the activation frame,
 * whose event arms the buttons, and `hide` jumps to the last frame, whose event leads to
 * `removeClip` and the finished event. `m_isOpen` guards `hide` and limits arming, while
 * `m_isArmed` decides whether taps count.
 */
#include "client/display/popup/CPopupView.h"

#include "client/sound/CAudioManagerClient.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/EventGame.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

#include <stdexcept>

namespace plumwick {

CPopupView::CPopupView(std::string_view finishedEvent, std::string_view layer)
    : m_finishedEvent(finishedEvent), m_layer(layer)
{}

CPopupView::~CPopupView() = default;

void CPopupView::createClip(std::string_view linkageName, int activationFrame, AtFirstFrame atFirstFrame)
{
    m_mc = CResourceManager::createClip(linkageName);
    if (atFirstFrame == AtFirstFrame::STOPPED) {
        m_mc->stopAt(1);
    }
    m_activationFrame = activationFrame;
}

Clip& CPopupView::clip() const
{
    if (!m_mc) {
        throw std::logic_error("a popup was used before its init");
    }
    return *m_mc;
}

void CPopupView::show()
{
    // The event comes during the jump.
    clip().listenOnce(BUTTONS_ACTIVATION, this, &CPopupView::activeButtons);
    // This must come before the jump: `armButtons` copies `m_isOpen`, so an activation event that
    // came earlier would leave the buttons dead.
    addToLayer();
    clip().playFrom(m_activationFrame);
    playOpeningSound();
}

void CPopupView::hide()
{
    // The flag is cleared as it is read, so a second call during the closing does not play the
    // sound or send the finished event again.
    if (!std::exchange(m_isOpen, false)) {
        return;
    }
    disarmButtons();
    CAudioManagerClient::playPopupClose();
    clip().listenOnce(END_POPUP, this, &CPopupView::removeClip);
    clip().playFrom(clip().frameCount());
}

void CPopupView::dispose()
{
    endCallbacks();
}

void CPopupView::addButton(DisplayObject& button, std::function<void()> onTap)
{
    button.listen(TouchEvent::TAP, this, [this, onTap = std::move(onTap)] {
        // The flag is read at each tap, so arming and disarming never touch the listeners.
        if (m_isArmed) {
            onTap();
        }
    });
}

void CPopupView::addCloseButton(Closing closing, std::string_view path)
{
    addButton(clip().child(path), [this, closing] { requestClose(closing); });
}

void CPopupView::requestClose(Closing closing)
{
    CAudioManagerClient::playButtonClick();
    disarmButtons();
    if (closing == Closing::BY_OWNER) {
        dispatch(EventGame::CLOSE);
    } else {
        hide();
    }
}

void CPopupView::playOpeningSound()
{
    CAudioManagerClient::playPopupOpen();
}

void CPopupView::removeClip()
{
    removeFromLayer();
    // Sent last, when the clip is off its layer and `isOpen` is already false for the handlers.
    dispatch(m_finishedEvent);
}

void CPopupView::addToLayer()
{
    m_isOpen = true;
    CLayerManager::getInstance().addChild(clip().shared_from_this(), m_layer);
}

void CPopupView::removeFromLayer()
{
    m_isOpen = false;
    disarmButtons();
    CLayerManager::getInstance().removeChild(clip());
}

} // namespace plumwick
