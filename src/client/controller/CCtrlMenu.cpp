/*
 * Joins the title menu's view to its two popups and passes the view's events on to its own
 * listeners. `init` attaches the listeners before it starts the view, since the view reports that
 * it is ready during that call.
 */
#include "client/controller/CCtrlMenu.h"

#include "client/controller/popup/CCtrlPopupSettings.h"
#include "client/controller/popup/CCtrlPopupShareInvite.h"
#include "client/display/CMenu.h"
#include "framework/events/CEventManager.h"

namespace plumwick {

CCtrlMenu::CCtrlMenu() : m_view(makeOwned<CMenu>()) {}

CCtrlMenu::~CCtrlMenu() = default;

void CCtrlMenu::init()
{
    m_view->listenOnce(EventGame::INITIALISED, this, [this] { dispatch(EventGame::INITIALISED); });
    m_view->listen(EventClient::SHOW_MAP, this, [this](const Event& event) { dispatch(event); });
    m_view->listen(EventClient::SHOW_POPUP_SETTINGS, this, &CCtrlMenu::openSettings);
    m_view->listen(EventClient::SHOW_POPUP_SHARE_INVITE, this,
                   [this] { m_socialCentre.open({}, "SOCIAL CENTER"); });
    m_view->init();
}

void CCtrlMenu::openSettings()
{
    m_settings.open({}, SettingsContext::MENU);
    // The listener goes on the popup that `open` has just put in the slot, so it has to be
    // attached after each opening.
    m_settings->listen(EventClient::DELETE_SAVE, this,
                       [] { CEventManager::getInstance().dispatch(EventClient::DELETE_SAVE); });
}

void CCtrlMenu::show()
{
    m_view->show();
}

void CCtrlMenu::hide()
{
    m_view->hide();
}

void CCtrlMenu::dispose()
{
    // The popups close and the callbacks end before the view is disposed of.
    m_settings.dismiss();
    m_socialCentre.dismiss();
    endCallbacks();
    m_view->dispose();
}

} // namespace plumwick
