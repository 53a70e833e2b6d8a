#pragma once

#include "framework/events/EventGame.h"
#include "runtime/core/Owned.h"
#include "runtime/events/EventDispatcher.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace plumwick {

// What every popup's controller does: it owns the view of one opening, and sends that view's events on as
// its own. `EventGame::CLOSE` and the finished event are always sent on.
template <class View>
class CCtrlPopup : public EventDispatcher {
public:
    template <class... Args>
    void init(Args&&... arguments)
    {
        m_view->init(std::forward<Args>(arguments)...);
        // Only now, as a view may choose its finished event by its arguments.
        relay(m_view->finishedEvent());
    }

    void show() { m_view->show(); }
    void hide() { m_view->hide(); }

    void dispose()
    {
        endCallbacks();
        m_view->dispose();
    }

    const std::string& finishedEvent() const { return m_view->finishedEvent(); }

protected:
    explicit CCtrlPopup(std::initializer_list<std::string_view> featureEvents = {})
        : m_view(makeOwned<View>())
    {
        relay(EventGame::CLOSE);
        for (const std::string_view type : featureEvents) {
            relay(type);
        }
    }

    View& view() const { return *m_view; }
    void dispatchEventRelay(const Event& event) { dispatch(event.type); }

private:
    void relay(std::string_view type) { m_view->listen(type, this, &CCtrlPopup::dispatchEventRelay); }

    Owned<View> m_view;
};

} // namespace plumwick
