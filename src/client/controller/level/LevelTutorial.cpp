/*
 * Lets the tutorial's dialogue act on the running level through two events on the global bus.
 * `showIfDue` listens for them only when a tutorial is due, and `removeListenerTuto`, which runs
 * when the tutorial ends, undoes both the listening and the hint flag.
 */
#include "client/controller/level/LevelTutorial.h"

#include "client/controller/CCtrlMyData.h"
#include "client/controller/gameplay/CTqGameplay.h"
#include "client/display/level/CLevelView.h"
#include "client/event/EventClient.h"
#include "client/tuto/CTutoManager.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/events/CEventWithParam.h"
#include "framework/tools/Texts.h"

namespace plumwick {

void LevelTutorial::showIfDue(std::string_view levelId)
{
    CTutoManager& tutorials = CTutoManager::getInstance();
    if (!tutorials.hasTuto(CTutoManager::INGAME, levelId,
                           CCtrlMyData::getInstance().getLevelSaveData(levelId))) {
        return;
    }
    CDebug::log("Show Tuto");
    CEventManager& bus = CEventManager::getInstance();
    // Both listeners are in place before `showTuto`, so that no action of the dialogue can come
    // too early.
    bus.listen(EventClient::TUTO_ACTION_SELECT_TILE, this, &LevelTutorial::tutoSelectTile);
    bus.listen(EventClient::TUTO_ACTION_ACTIVE_BOOST_HINT, this, &LevelTutorial::tutoActiveBoosterIngame);
    tutorials.showTuto(CTutoManager::INGAME, levelId, {this, [this] { removeListenerTuto(); }});
}

// The event names a column and a row, such as "3_0".
void LevelTutorial::tutoSelectTile(const Event& event)
{
    const auto* target = CEventWithParam::findData<std::string>(event);
    const std::vector<std::string> place = splitAt(target != nullptr ? *target : "", '_');
    // "3_0" splits into two parts and gives the tile at column 3, row 0. Text that does not split
    // into exactly two parts gives no tile, and a deleted tile is not clicked.
    CTileView* tile =
        place.size() == 2 ? m_view.tiles().at({cutToInt(place[0]), cutToInt(place[1])}) : nullptr;
    if (tile != nullptr && !tile->isDeleted) {
        m_view.onClickTile(*tile);
    }
}

void LevelTutorial::tutoActiveBoosterIngame()
{
    // The flag is raised before the gameplay is asked, and stays up until the tutorial ends.
    m_view.fakeTimeTutoHint = true;
    m_gameplay.getTilesNotLocked();
}

void LevelTutorial::removeListenerTuto()
{
    CDebug::log("End Tuto");
    endCallbacks();
    m_view.fakeTimeTutoHint = false;
}

} // namespace plumwick
