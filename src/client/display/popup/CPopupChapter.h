#pragma once

#include "client/display/popup/CPopupView.h"
#include "client/display/popup/PriceFeedback.h"
#include "framework/tools/CTimer.h"

#include <initializer_list>

namespace plumwick {

class CSaveTask;
struct CChapterData;
struct CTaskData;

// Offers the ways through a chapter's barrier that its map entry allows (badges, time and PlumCash), runs the
// countdown, and sends the player's choice: `ON_CLICK_USE_BADGE`, `TASK_FINISHED` or `ON_CLICK_BUY_CHAPTER`.
// Once the badges or the countdown have opened the way, OK is the only button left.
class CPopupChapter : public CPopupView {
public:
    CPopupChapter();

    // Starts the chapter's countdown if it is not running yet. A chapter without a badge condition or
    // without a timed task is offered the other way alone.
    void init(const CChapterData& chapter);
    // Whether the chapter has a barrier and at least one way through it.
    static bool canOpen(const CChapterData& chapter);
    void dispose() override;

protected:
    void activeButtons() override;

private:
    void fillBadgeWay(const CChapterData& chapter);
    void fillCurrencyWay();
    void showOpenWay();
    void hideChildren(std::initializer_list<std::string_view> names);

    CSaveTask& task() const;
    void startCountdown();
    void readCountdown();
    void writeCountdown(int seconds);
    void stopCountdown();

    void onContinue();
    void onBuy();
    void refusePurchase();

    const CTaskData* m_taskData = nullptr;
    Owned<PriceFeedback> m_animHC;
    CTimer::Id m_timerTask = 0;
    bool m_showsDays = false;
    bool m_badgesValided = false;
};

} // namespace plumwick
