/*
 * Shows a locked chapter and the ways past its barrier: enough badges, a countdown that runs out,
 * or a payment that cuts it short. `init` settles the badge way first, then fills the price and
 * starts the countdown if the chapter has a task. Badges or a finished countdown swap the buy
 * button for the continue button, which sends a different event for each. A purchase sends its own
 * event once the price feedback has played.
 */
#include "client/display/popup/CPopupChapter.h"

#include "client/controller/CCtrlMyData.h"
#include "client/data/CChapterData.h"
#include "client/display/CLoading.h"
#include "client/display/Counters.h"
#include "client/display/popup/Prices.h"
#include "client/event/EventClient.h"
#include "client/sound/CAudioManagerClient.h"
#include "client/tools/CToolsClient.h"
#include "framework/debug/CDebug.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "framework/tools/Texts.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

#include <array>

namespace plumwick {
namespace {

constexpr int ACTIVATION_FRAME = 32;
constexpr int TICK_START_FRAME = 2;
constexpr std::string_view OPEN_LABEL = "open";
constexpr double COUNTDOWN_STEP_MS = 1000;
constexpr int SECONDS_PER_HOUR = 3600;

// The countdown shows three neighbouring units of these four.
constexpr std::size_t SHOWN_UNITS = 3;
constexpr std::array UNIT_KEYS{"COMMON_DAYS", "COMMON_HOURS", "COMMON_MINUTES", "COMMON_SECONDS"};

} // namespace

CPopupChapter::CPopupChapter() : CPopupView(EventClient::CHAPTER_VIEW_FINISHED) {}

void CPopupChapter::init(const CChapterData& chapter)
{
    // Only the pointer is kept, so the task's data must outlive the popup. Null means that the
    // chapter has no timed way.
    m_taskData = chapter.firstTask();
    createClip("POPUP_UNLOCK_CHAPTER", ACTIVATION_FRAME);
    addCloseButton(Closing::BY_OWNER);
    addButton(clip().button("bt_buy"), [this] { onBuy(); });
    addButton(clip().button("bt_continue"), [this] { onContinue(); });
    hideChildren({"bt_continue"});

    CToolsClient::setText(clip().text("unlock_timer.txt_1"), "BARRIER_TIME");
    CToolsClient::setText(clip().text("txt_2"), "BARRIER_DESC");
    CToolsClient::setText(clip().text("dial_bubble.txt_4"), "BARRIER_TITLE");
    fillCashCounter(clip().clip("hc_counter"));
    writeChapterBadges(clip().clip("medals_counter"), chapter);
    // Has to run before the countdown starts, as `readCountdown` asks whether the badges have
    // already opened the way.
    fillBadgeWay(chapter);
    // The return matters: both steps below read the task's data.
    if (m_taskData == nullptr) {
        hideChildren({"unlock_timer", "bt_buy", "txt_3"});
        return;
    }
    fillCurrencyWay();
    startCountdown();
}

// A barrier alone is not enough; it needs at least one way past it, by badges or by a task.
bool CPopupChapter::canOpen(const CChapterData& chapter)
{
    return chapter.firstBarrier() != nullptr &&
           (chapter.badgeCondition() != nullptr || chapter.firstTask() != nullptr);
}

void CPopupChapter::fillBadgeWay(const CChapterData& chapter)
{
    const CCondition* condition = chapter.badgeCondition();
    if (condition == nullptr) {
        hideChildren({"medals_check", "unlock_reminder", "txt_3"});
        return;
    }
    const int needed = condition->wholeQuantity();
    // Reaching the number is enough: with 20 needed, 20 badges open the way and 19 do not.
    m_badgesValided = CCtrlMyData::getInstance().getNbResouces(Constants::TYPE_BADGE, chapter.id) >= needed;
    if (m_badgesValided) {
        showOpenWay();
        hideChildren({"unlock_timer"});
        CToolsClient::setText(clip().text("txt_2"), "BARRIER_BADGES_OK");
        clip().text("medals_check.txt").setText(std::to_string(needed));
    } else {
        hideChildren({"medals_check"});
        CToolsClient::setText(clip().text("unlock_reminder.txt_1"), "COMMON_GET");
        clip().text("unlock_reminder.txt_2").setText(std::to_string(needed));
        CToolsClient::setText(clip().text("txt_3"), "COMMON_OR");
    }
}

void CPopupChapter::fillCurrencyWay()
{
    Button& buy = clip().button("bt_buy");
    CToolsClient::setLabel(buy, "BARRIER_BTN_UNLOCK_HC", {}, "txt_1");
    CToolsClient::setPlainLabel(buy, std::to_string(shownPrice(m_taskData->accelerateCosts)), "txt_2");
}

// Shared by the badge way and the finished countdown. It also takes away the close button, and
// each caller then sets the texts that differ.
void CPopupChapter::showOpenWay()
{
    hideChildren({"bt_buy", "bt_close", "txt_3", "fx_rays", "unlock_reminder"});
    clip().clip("cat").stopAt(OPEN_LABEL);
    clip().clip("unlock_timer").stopAt(OPEN_LABEL);
    CToolsClient::setText(clip().text("dial_bubble.txt_4"), "BARRIER_TITLE_OK");
    CToolsClient::setLabel(clip().button("bt_continue"), "COMMON_OK");
    clip().child("bt_continue").setVisible(true);
}

void CPopupChapter::hideChildren(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        clip().child(name).setVisible(false);
    }
}

// The tick waits until the buttons go live instead of playing during `init`.
void CPopupChapter::activeButtons()
{
    if (m_badgesValided) {
        clip().clip("medals_check.checksign").playFrom(TICK_START_FRAME);
    }
    CPopupView::activeButtons();
}

// Needs the task's data, so it must not be called for a chapter without a task.
CSaveTask& CPopupChapter::task() const
{
    return CCtrlMyData::getInstance().ensureTask(m_taskData->id);
}

void CPopupChapter::startCountdown()
{
    // Not counted: the ticks and the calendar drift apart, and the last call could come a second too soon.
    m_timerTask = CTimer::getInstance().addTimer(COUNTDOWN_STEP_MS, CTimer::ENDLESS,
                                                 {this, [this] { readCountdown(); }});
    // The first reading follows the timer's creation because it may find the time already up, and
    // `stopCountdown` then needs the timer to remove. It also fills the fields without waiting a
    // second.
    readCountdown();
    if (task().state() == CSaveTask::STATE_INIT) {
        task().start();
        CDebug::log("Start task : " + m_taskData->id);
    }
}

void CPopupChapter::readCountdown()
{
    const int seconds = cutToInt(task().timeRemaining());
    writeCountdown(seconds);
    if (seconds > 0) {
        return;
    }
    stopCountdown();
    // With enough badges the way is already open and has its own texts, so the end of the
    // countdown changes nothing more.
    if (!m_badgesValided) {
        showOpenWay();
        hideChildren({"txt_2"});
        CToolsClient::setText(clip().text("unlock_timer.txt_1"), "BARRIER_TIME_OK");
    }
}

void CPopupChapter::writeCountdown(int seconds)
{
    const auto field = [this](std::size_t number) -> TextField& {
        return clip().text("unlock_timer.timer_txt_" + std::to_string(number));
    };
    const auto figures = CToolsClient::convertSecondsToDDHHMMSS(seconds);
    // A finished countdown keeps the units that it had.
    if (seconds > 0) {
        // Above an hour the columns are days, hours and minutes; from exactly 3600 seconds down
        // they are hours, minutes and seconds. So 7200 starts at unit 0 and 3600 at unit 1.
        m_showsDays = seconds > SECONDS_PER_HOUR;
    }
    const std::size_t firstUnit = m_showsDays ? 0 : 1;
    for (std::size_t column = 0; column < SHOWN_UNITS; ++column) {
        field(1 + column).setText(figures.at(firstUnit + column));
        // Fields 1 to 3 hold the figures and 4 to 6 their units, so column 2 writes fields 3 and
        // 6. Its highest index is 1 + 2 = 3, the last of the four units.
        CToolsClient::setText(field(1 + SHOWN_UNITS + column), UNIT_KEYS.at(firstUnit + column));
    }
}

// Can run more than once, or with no countdown started: `dispose` calls it in every case.
void CPopupChapter::stopCountdown()
{
    CTimer::getInstance().removeTimer(m_timerTask);
}

void CPopupChapter::onContinue()
{
    CAudioManagerClient::playButtonClick();
    disarmButtons();
    // Badges take precedence when the countdown has run out as well.
    dispatch(m_badgesValided ? EventClient::ON_CLICK_USE_BADGE : EventClient::TASK_FINISHED);
}

void CPopupChapter::onBuy()
{
    CAudioManagerClient::playButtonClick();
    // A refusal leaves the buttons armed and the countdown running, so the player can still wait
    // or try again.
    if (!CCtrlMyData::getInstance().checkCosts(m_taskData->accelerateCosts)) {
        refusePurchase();
        return;
    }
    disarmButtons();
    // Otherwise the time could run out during the feedback and bring up the continue button in the
    // middle of a purchase.
    stopCountdown();
    const auto pay = [this] {
        CLoading::show(CLoading::LOADING_WAIT_PAYMENT);
        dispatch(EventClient::ON_CLICK_BUY_CHAPTER);
    };
    m_animHC = makeOwned<PriceFeedback>();
    m_animHC->play(clip().clip("feedback_hc_buy"), shownPrice(m_taskData->accelerateCosts), {this, pay});
}

void CPopupChapter::refusePurchase()
{
    for (const char* name : {"bt_buy", "hc_counter"}) {
        CTweenerAnimator shake(clip().child(name));
        // The last key returns to 0, so the shake leaves both clips upright.
        shake.addKeys("rotation", {{0, 0}, {2, -3}, {5, 3}, {8, -2}, {10, 0}});
        shake.process();
    }
}

void CPopupChapter::dispose()
{
    // The timer and the feedback both work on the popup's clip, so they end before the base class
    // disposes of its part.
    stopCountdown();
    m_animHC = nullptr;
    CPopupView::dispose();
}

} // namespace plumwick
