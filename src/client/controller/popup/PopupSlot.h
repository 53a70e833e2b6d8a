#pragma once

#include "framework/events/EventGame.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"

#include <utility>

namespace plumwick {

// The owner's side of a popup, be it a controller or a bare view: hides it when it reports `close`, and
// disposes and drops it once it has finished.
//
//     m_settings.open({this, [this] { resume(); }}, "map");
//     m_settings->listen(EventClient::BACK_MENU, this, &CCtrlMap::onBackMenu);
template <class Popup>
class PopupSlot : public Owner {
public:
    // Makes a popup, gives the arguments to its `init` and shows it. One that is still open is closed first.
    template <class... Args>
    void open(Callback<> onFinished, Args&&... arguments)
    {
        hide();
        Owned<Popup> popup = makeOwned<Popup>();
        popup->init(std::forward<Args>(arguments)...);
        popup->listen(EventGame::CLOSE, this, &PopupSlot::close);
        popup->listen(popup->finishedEvent(), this, &PopupSlot::finish);
        m_popup = std::move(popup);
        m_onFinished = std::move(onFinished);
        m_onClose = {};
        m_popup->show();
    }

    // The same for a popup that holds an outcome, which the call may read from it.
    template <class... Args>
    void ask(Callback<const Popup&> onAnswer, Args&&... arguments)
    {
        open({}, std::forward<Args>(arguments)...);
        m_onAnswer = std::move(onAnswer);
    }

    // Runs when the popup reports `close`, before it is hidden; not when the owner hides it.
    void onClose(Callback<> beforeHiding) { m_onClose = std::move(beforeHiding); }

    // Closes the popup, if there is one, as its close button would.
    void hide()
    {
        if (m_popup) {
            m_popup->hide();
        }
    }

    // The same without the call that `open` was given: for an owner that is itself going.
    void dismiss()
    {
        m_onFinished = {};
        m_onAnswer = {};
        hide();
    }

    explicit operator bool() const { return m_popup != nullptr; }
    Popup* operator->() const { return m_popup.get(); }

private:
    void close()
    {
        std::exchange(m_onClose, {})();
        hide();
    }

    void finish()
    {
        endCallbacks();
        m_onClose = {};
        const Owned<Popup> popup = std::move(m_popup);
        const auto onFinished = std::exchange(m_onFinished, {});
        const auto onAnswer = std::exchange(m_onAnswer, {});
        popup->dispose();
        onFinished();
        onAnswer(*popup);
    }

    Owned<Popup> m_popup;
    Callback<> m_onFinished;
    Callback<> m_onClose;
    Callback<const Popup&> m_onAnswer;
};

} // namespace plumwick
