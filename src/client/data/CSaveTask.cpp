/*
 * Runs a countdown from a stored start date instead of ticking, so the remaining time and the
 * state are worked out anew at each call. Starting and advancing both go through one setter, which
 * keeps the millisecond value and the text date in step, and then save. Duration and gain delay
 * are looked up in the map's data by task id, and count as 0 when the map has no such task.
 */
#include "client/data/CSaveTask.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CCtrlMyData.h"
#include "framework/debug/CDebug.h"
#include "framework/tools/CDate.h"
#include "runtime/Application.h"
#include "runtime/io/Json.h"
#include "shareddata/values/JsonValues.h"

#include <algorithm>

namespace plumwick {

namespace {

constexpr double MS_PER_SECOND = 1000;

double taskClock()
{
    const CCtrlMyData& player = CCtrlMyData::getInstance();
    // Adds the time elapsed on the device to the reference date, so a constant error of the
    // device's clock cancels out. With a reference of 1000000, a device clock of 5000 at that
    // moment and 8000 now, the result is 1003000.
    return player.getDateSessionServeur() + (static_cast<double>(app().now()) - player.getDateSessionPerso());
}

} // namespace

CSaveTask CSaveTask::fromObjectWS(std::string_view taskId, const Json& saved)
{
    CSaveTask task(taskId);
    task.harvest = textAt(saved, "harvest") == "1";
    const auto begin = dateAt(saved, "dateBegin");
    // A task marked active but without a readable date loads as inactive, because the countdown
    // would have no start to run from.
    if (begin && textAt(saved, "active") == "1") {
        task.active = true;
        task.timeBegin = *begin;
        task.dateBegin = textAt(saved, "dateBegin");
    }
    return task;
}

Json CSaveTask::getObject() const
{
    Json saved;
    saved["active"] = active ? "1" : "0";
    saved["dateBegin"] = dateBegin ? Json(*dateBegin) : Json();
    // Written only when true; a save without the entry loads as not harvested.
    if (harvest) {
        saved["harvest"] = "1";
    }
    return saved;
}

void CSaveTask::start()
{
    setStart(taskClock());
    active = true;
    CDebug::log("date start : " + dateBegin.value_or(""));
    CCtrlMyData::getInstance().saveMyData();
}

void CSaveTask::advanceTime(std::optional<double> seconds)
{
    const double gainDelay = data() != nullptr ? data()->gainDelay : 0;
    // Moving the start back makes more time count as elapsed. With a duration of 600 s and 100 s
    // elapsed, advancing by 60 leaves 440 s instead of 500.
    setStart(timeBegin - seconds.value_or(gainDelay) * MS_PER_SECOND);
    CCtrlMyData::getInstance().saveMyData();
}

void CSaveTask::setStart(double milliseconds)
{
    // Nothing before 1970, so that the start is always a date that can be read back.
    timeBegin = std::max(milliseconds, 0.0);
    // The cast drops the fraction of a second, so the text can lie slightly before `timeBegin`.
    dateBegin = CDate::formatTime(static_cast<std::int64_t>(timeBegin / MS_PER_SECOND));
}

double CSaveTask::timeRemaining() const
{
    const double duration = data() != nullptr ? data()->duration : 0;
    if (!active) {
        return duration;
    }
    // With a duration of 600 s and 700 s elapsed, the difference of -100 becomes 0, which `state`
    // reports as the end.
    return std::max(0.0, duration - (taskClock() - timeBegin) / MS_PER_SECOND);
}

std::string_view CSaveTask::state() const
{
    if (!active) {
        return STATE_INIT;
    }
    return timeRemaining() > 0 ? STATE_RUN : STATE_END;
}

const CTaskData* CSaveTask::data() const
{
    return CCtrlMapData::getInstance().getTaskById(m_id);
}

bool CSaveTask::chapIsReward() const
{
    const auto isChapter = [](const CGameResource& reward) { return reward.type == Constants::TYPE_CHAPTER; };
    return data() != nullptr && std::ranges::any_of(data()->rewards, isChapter);
}

} // namespace plumwick
