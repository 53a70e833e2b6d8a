/*
 * Builds the bar over the map from the `MAP` clip and keeps its cash, badges and bonus mark up to
 * date. `init` must come first, since all other methods reach into the clip that it creates.
 * `show` and `hide` only move that clip on and off its layer, so it keeps its state and its
 * listeners while hidden. A tap plays the click and is sent on as an event for the owner to act
 * on.
 */
#include "client/display/CGuiMap.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/display/Counters.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/display/CLayerManager.h"
#include "framework/events/CEventManager.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/TouchEvent.h"

namespace plumwick {

void CGuiMap::init()
{
    m_mc = CResourceManager::createClip("MAP");
    addButton("bt_settings", EventClient::SHOW_POPUP_SETTINGS);
    addButton("bt_invite", EventClient::SHOW_POPUP_SHARE_INVITE);
    addButton("bt_bingo", EventClient::SHOW_POPUP_DAILY_BONUS);

    CToolsClient::setText(m_mc->text("bingo_counter.txt"), "!");
    CEventManager::getInstance().listen(EventClient::UPDATE_DAILY_BONUS, this, &CGuiMap::updateBtDailyBonus);
    // The event only reports later changes, so the mark's first state is set by hand.
    updateBtDailyBonus();
    updateHC();
    initBadges();
}

void CGuiMap::show()
{
    CLayerManager::getInstance().addChild(m_mc, Constants::LAYER_GUI);
}

void CGuiMap::hide()
{
    CLayerManager::getInstance().removeChild(*m_mc);
}

void CGuiMap::dispose()
{
    endCallbacks();
    m_mc.reset();
}

void CGuiMap::updateHC()
{
    writeCash(m_mc->clip("gui_hc"));
}

void CGuiMap::initBadges()
{
    const std::string& chapterId = CCtrlMyData::getInstance().getCurrentChapterId();
    // An id without a chapter leaves the badges and title as the clip has them.
    if (const CChapterData* chapter = CCtrlMapData::getInstance().getChapterById(chapterId)) {
        writeChapterBadges(m_mc->clip("gui_medals"), *chapter);
    }
}

void CGuiMap::updateBtDailyBonus()
{
    m_mc->child("bingo_counter").setVisible(CCtrlMyData::getInstance().canHarvestDailyBonus());
}

// The handler keeps `request` as a view, so its text must outlive the button; the `EventClient`
// names passed by `init` are such texts.
void CGuiMap::addButton(std::string_view name, std::string_view request)
{
    m_mc->button(name).listen(TouchEvent::TAP, this, [this, request] {
        CAudioManagerClient::playButtonClick();
        dispatch(request);
    });
}

} // namespace plumwick
