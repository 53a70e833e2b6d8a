#pragma once

#include "client/config/Constants.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <functional>
#include <string>
#include <string_view>

namespace plumwick {

class Clip;
class DisplayObject;

// What every popup's view does: it shows its clip at the activation frame, arms its buttons when the clip
// says so, closes through the clip's last frame, and then sends its finished event. A view serves one
// opening.
//
// A derived view's `init` calls `createClip`, fills the texts and adds the buttons.
class CPopupView : public EventDispatcher {
public:
    // Sent by the clip's frame scripts.
    static constexpr std::string_view BUTTONS_ACTIVATION = "buttons_activation";
    static constexpr std::string_view END_POPUP = "end_popup";

    ~CPopupView() override;

    virtual void show();
    // The finished event is sent before this returns. Does nothing unless the popup is open.
    virtual void hide();
    // Stops listening to everything. An open popup's clip stays on its layer.
    virtual void dispose();

    bool isOpen() const { return m_isOpen; }
    const std::string& finishedEvent() const { return m_finishedEvent; }

protected:
    // Whether the close button asks the owner with `EventGame::CLOSE`, or hides the popup itself.
    enum class Closing { BY_OWNER, BY_ITSELF };

    explicit CPopupView(std::string_view finishedEvent, std::string_view layer = Constants::LAYER_POPUP);

    // Whether a new clip waits at frame 1. A popup that its owner shows in the frame that makes it may leave
    // its clip playing.
    enum class AtFirstFrame { STOPPED, PLAYING };

    // Makes the clip. Throws when no movie has it.
    void createClip(std::string_view linkageName, int activationFrame,
                    AtFirstFrame atFirstFrame = AtFirstFrame::STOPPED);
    Clip& clip() const;
    void setFinishedEvent(std::string_view type) { m_finishedEvent = type; }

    // The handler hears taps while the buttons are armed. Adding a button again replaces its handler.
    void addButton(DisplayObject& button, std::function<void()> onTap);
    // A tap clicks, disarms the buttons and closes.
    void addCloseButton(Closing closing, std::string_view path = "bt_close");
    void requestClose(Closing closing);
    void armButtons() { m_isArmed = m_isOpen; }
    void disarmButtons() { m_isArmed = false; }
    bool buttonsAreArmed() const { return m_isArmed; }

    // The clip stands at its activation frame. This arms the buttons.
    virtual void activeButtons() { armButtons(); }
    virtual void playOpeningSound();
    // The clip stands at its end frame. This takes it off its layer and sends the finished event.
    virtual void removeClip();

    // For a card, which has no activation frame to jump to: only puts the clip on its layer.
    void addToLayer();
    void removeFromLayer();

private:
    Ref<Clip> m_mc;
    std::string m_finishedEvent;
    std::string m_layer;
    int m_activationFrame = 1;
    bool m_isOpen = false;
    bool m_isArmed = false;
};

} // namespace plumwick
