/*
 * Links the bar above the map to the rest of the client: currency changes come in from the global
 * event bus, and the bar's button events go out through this controller. The listeners are set
 * before the view is initialised.
 */
#include "client/controller/CCtrlGuiMap.h"

#include "client/display/CGuiMap.h"
#include "client/event/EventClient.h"
#include "framework/events/CEventManager.h"

namespace plumwick {

CCtrlGuiMap::CCtrlGuiMap() : m_view(makeOwned<CGuiMap>()) {}

CCtrlGuiMap::~CCtrlGuiMap() = default;

void CCtrlGuiMap::init()
{
    CEventManager::getInstance().listen(EventClient::HARDCURRENCY_UPDATED, this,
                                        &CCtrlGuiMap::setHardcurrency);
    for (const std::string_view request :
         {EventClient::SHOW_POPUP_SETTINGS, EventClient::SHOW_POPUP_SHARE_INVITE,
          EventClient::SHOW_POPUP_DAILY_BONUS}) {
        // Only the type is passed on, so a listener of this controller gets no data with the
        // event.
        m_view->listen(request, this, [this](const Event& event) { dispatch(event.type); });
    }
    m_view->init();
}

void CCtrlGuiMap::show()
{
    m_view->show();
}

void CCtrlGuiMap::hide()
{
    m_view->hide();
}

void CCtrlGuiMap::dispose()
{
    endCallbacks();
    m_view->dispose();
}

void CCtrlGuiMap::setHardcurrency()
{
    m_view->updateHC();
}

void CCtrlGuiMap::updateBadge()
{
    m_view->initBadges();
}

} // namespace plumwick
