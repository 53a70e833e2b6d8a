#pragma once

#include "client/controller/popup/CCtrlPopup.h"
#include "client/display/popup/CPopupChapter.h"

namespace plumwick {

// The barrier at the end of a chapter. Whichever way the player takes, badges, time or PlumCash, it grants
// the next chapter, records that, and asks to be closed.
class CCtrlPopupChapter : public CCtrlPopup<CPopupChapter> {
public:
    CCtrlPopupChapter();

    // The chapter that the player wants to leave.
    void init(const CChapterData& chapter);

    // Whether the next chapter has been granted.
    bool unlockChapter = false;

private:
    void unlockByBadges();
    void unlockByTime();
    void unlockByCurrency();

    void track(std::string_view way) const;
    void harvestTask() const;
    void giveBarrier();

    const CChapterData* m_chapData = nullptr;
    const CTaskData* m_taskData = nullptr;
};

} // namespace plumwick
