#pragma once

#include "runtime/io/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

struct CTaskData;

// The player's countdown of one timed task. It runs on the calendar, so also while the game is closed.
class CSaveTask {
public:
    static constexpr std::string_view STATE_INIT = "init";
    static constexpr std::string_view STATE_RUN = "run";
    static constexpr std::string_view STATE_END = "end";

    explicit CSaveTask(std::string_view taskId) : m_id(taskId) {}

    static CSaveTask fromObjectWS(std::string_view taskId, const Json& saved);
    Json getObject() const;

    // Both write the save file. Without an argument the time advances by the task's gain delay.
    void start();
    void advanceTime(std::optional<double> seconds = std::nullopt);

    // In seconds: the whole duration before the start, and never below 0.
    double timeRemaining() const;
    std::string_view state() const;

    const std::string& id() const { return m_id; }
    // Null for a task that the map does not have.
    const CTaskData* data() const;
    bool chapIsReward() const;
    void onClicked() {}

    // In milliseconds since 1970.
    double timeBegin = 0;
    bool active = false;
    // Whether its rewards have been granted.
    bool harvest = false;
    std::optional<std::string> dateBegin;

private:
    void setStart(double milliseconds);

    std::string m_id;
};

} // namespace plumwick
