/*
 * Carries out the three ways through a chapter's barrier. Each view event tracks its way, settles
 * the chapter's task where time or currency is involved, and ends in `giveBarrier`, which grants
 * the rewards and asks to be closed. The handlers work on the chapter and task that `init` stores,
 * so `init` must come before any of these events.
 */
#include "client/controller/popup/CCtrlPopupChapter.h"

#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "client/controller/COpenGraphManager.h"
#include "client/controller/CRewardManager.h"
#include "client/display/CLoading.h"
#include "client/event/EventClient.h"
#include "client/ws/CWSTracker.h"

#include <utility>

namespace plumwick {

CCtrlPopupChapter::CCtrlPopupChapter()
{
    view().listen(EventClient::ON_CLICK_USE_BADGE, this, &CCtrlPopupChapter::unlockByBadges);
    view().listen(EventClient::TASK_FINISHED, this, &CCtrlPopupChapter::unlockByTime);
    view().listen(EventClient::ON_CLICK_BUY_CHAPTER, this, &CCtrlPopupChapter::unlockByCurrency);
}

void CCtrlPopupChapter::init(const CChapterData& chapter)
{
    unlockChapter = false;
    m_chapData = &chapter;
    m_taskData = chapter.firstTask();
    CCtrlPopup::init(chapter);
}

void CCtrlPopupChapter::unlockByBadges()
{
    track("UNLOCK_BADGES");
    giveBarrier();
}

void CCtrlPopupChapter::unlockByTime()
{
    track("UNLOCK_TIME");
    harvestTask();
    giveBarrier();
}

void CCtrlPopupChapter::unlockByCurrency()
{
    track("UNLOCK_BUY");
    CCtrlMyData& player = CCtrlMyData::getInstance();
    player.spend(m_taskData->accelerateCosts);
    // The purchase moves the task's time on by `gainDelay`, and the task is then harvested just as
    // if the player had waited.
    player.ensureTask(m_taskData->id).advanceTime(m_taskData->gainDelay);
    harvestTask();
    giveBarrier();
}

void CCtrlPopupChapter::track(std::string_view way) const
{
    // The record names the chapter being opened: leaving the one with `idStory` 4 tracks
    // `TRACKER_CHAPTER` followed by "5".
    const std::string nextChapter =
        std::string(Constants::TRACKER_CHAPTER) + std::to_string(m_chapData->idStory + 1);
    CWSTracker::getInstance().track("CHAPTER", way, nextChapter);
}

void CCtrlPopupChapter::harvestTask() const
{
    if (m_taskData == nullptr) {
        return;
    }
    CSaveTask& task = CCtrlMyData::getInstance().ensureTask(m_taskData->id);
    // Sets the mark and tests its old value in one step, so a task pays its rewards only once,
    // however often it is harvested.
    if (!std::exchange(task.harvest, true)) {
        CRewardManager::getInstance().addRewards(m_taskData->rewards);
    }
}

void CCtrlPopupChapter::giveBarrier()
{
    CLoading::hidePopupLoading();
    // Set before `CLOSE` goes out, because whoever hears that event may read the flag.
    unlockChapter = true;
    CRewardManager::getInstance().addRewards(m_chapData->firstBarrier()->rewards);
    // After the last chapter there is no next one: no story is posted, but the barrier's rewards
    // are granted and the popup closes all the same.
    if (const CChapterData* next = CCtrlMapData::getInstance().getChapterByIdStory(m_chapData->idStory + 1)) {
        COpenGraphManager::getInstance().callOpenGraph(Constants::OG_UNLOCK, Constants::TYPE_CHAPTER_OG,
                                                       next->id);
    }
    dispatch(EventGame::CLOSE);
}

} // namespace plumwick
